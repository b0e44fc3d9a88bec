#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    int quietCount = 0;
    bool console = true;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Message: return "";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.console && s.quietCount == 0) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    auto sinks = s.sinks;  // a sink may remove itself
    for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetConsole(bool on) { State().console = on; }

LogCapture::LogCapture(bool quiet) : _quiet(quiet) {
    if (_quiet) State().quietCount++;
    _id = Log::AddSink([this](LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
    if (_quiet) State().quietCount--;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view fragment) const {
    for (auto& l : _lines)
        if (l.level == LogLevel::Error && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::CountErrors() const {
    int n = 0;
    for (auto& l : _lines) n += l.level == LogLevel::Error;
    return n;
}

}  // namespace engine
