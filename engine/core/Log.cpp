/*
 * Sends each written line first to stderr, without its colour tags, and then to the installed
 * sinks with the text as given. The sink list, the id counter and the console switches sit in one
 * state object that the static log methods and LogCapture share. A capture is itself a sink: it
 * installs itself when built and takes itself out when destroyed.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {
struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    // A count, not a flag, so that quiet captures can overlap: with two alive it is 2, and stderr
    // stays silent until both are gone.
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
// The line as a terminal or a log file shows it: the rich-text colour tags (<color=...> and </color>) taken
// out, every other character kept. A "<color=" without its closing ">" is text.
std::string WithoutColorTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, 8, "</color>") == 0) {
            i += 8;
            continue;
        }
        if (text.compare(i, 7, "<color=") == 0) {
            // An opening tag ends at the first ">" after it, so "<color=#FF0000>Hi</color>" comes
            // out as "Hi".
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                i = end + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}
}  // namespace

void Log::Message(std::string_view text) { Write(LogLevel::Message, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.console && s.quietCount == 0) {
        const std::string shown = WithoutColorTags(text);
        std::fprintf(stderr, "%s%s\n", Prefix(level), shown.c_str());
    }
    auto sinks = s.sinks;  // a sink may remove itself
    // Walks the copy, so a sink removed while this line is being delivered can still receive it,
    // and one added meanwhile starts with the next line.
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
    // The sink keeps `this`, so the capture must stay at its address until the destructor removes
    // the sink. The text is copied because a view does not own its characters.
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
