#pragma once
// The app-rating dialog inside the editor: a log line only.
#include "engine/core/Log.h"
#include "framework/services/IStoreReview.h"

namespace framework {

class EditorStoreReview final : public IStoreReview {
public:
    void Show() override { engine::Log::Message("Editor Store Review Show"); }
};

}  // namespace framework
