#pragma once
// A place kept for a strategy driven by a trained network; it has no behaviour yet and nothing uses it.

namespace ai {

class NNAIModel {};

}  // namespace ai
