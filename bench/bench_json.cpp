// Parsing cost of JSON documents with many objects side by side, the shape of the offer flags and the data
// sets: the time must grow in proportion to the text, up to the reader's 8 MiB cap.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/platform/JsonDocument.h"
#include "engine/platform/JsonReader.h"

using namespace engine;

namespace {
// An array of small objects, about `bytes` long: [{"id":0,"on":true},{"id":1,"on":true},...]
std::string ArrayOfObjects(std::size_t bytes) {
    std::string text = "[";
    for (int i = 0; text.size() + 32 < bytes; ++i) {
        if (i) text += ',';
        text += R"({"id":)" + std::to_string(i) + R"(,"on":true})";
    }
    return text + "]";
}

// An object whose members are all empty objects: {"k0":{},"k1":{},...}
std::string ObjectOfObjects(std::size_t bytes) {
    std::string text = "{";
    for (int i = 0; text.size() + 32 < bytes; ++i) {
        if (i) text += ',';
        text += "\"k" + std::to_string(i) + "\":{}";
    }
    return text + "}";
}

// An array of empty objects, the densest case: [{},{},...]
std::string ArrayOfEmptyObjects(std::size_t bytes) {
    std::string text = "[";
    while (text.size() + 4 < bytes) text += text.size() > 1 ? ",{}" : "{}";
    return text + "]";
}

template <std::string (*Make)(std::size_t)>
void Parse(benchmark::State& state) {
    const std::string text = Make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto doc = JsonDocument::Parse(text);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["MiB"] = static_cast<double>(text.size()) / (1 << 20);
}
}  // namespace

static void BM_JsonArrayOfObjects(benchmark::State& state) { Parse<&ArrayOfObjects>(state); }
static void BM_JsonObjectOfObjects(benchmark::State& state) { Parse<&ObjectOfObjects>(state); }
static void BM_JsonArrayOfEmptyObjects(benchmark::State& state) { Parse<&ArrayOfEmptyObjects>(state); }

// 1 MiB and just under the 8 MiB cap.
constexpr std::int64_t MIB = 1 << 20;
constexpr std::int64_t CAP = static_cast<std::int64_t>(JsonReader::DEFAULT_MAX_BYTES);
BENCHMARK(BM_JsonArrayOfObjects)->Arg(MIB)->Arg(CAP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonObjectOfObjects)->Arg(MIB)->Arg(CAP)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonArrayOfEmptyObjects)->Arg(MIB)->Arg(CAP)->Unit(benchmark::kMillisecond);
