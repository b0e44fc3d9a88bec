#pragma once
// The engine log: messages, warnings and errors go to stderr and to any sink a test or tool installs.
// Lines may carry the rich-text colour tags of the game's texts (<color=#RRGGBB>...</color>): sinks get the
// line as written, stderr (a terminal or a redirected file) gets it without them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel {
    Message,  // ordinary progress information
    Warning,  // something odd that play survives
    Error,    // a fault: a failed lookup, a broken configuration, an exception caught at a boundary
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether lines also go to stderr (on by default; tests may quiet it).
    static void SetConsole(bool on);
};

// Records every line written while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    bool ContainsError(std::string_view fragment) const;
    int CountErrors() const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _id;
    bool _quiet;
};

}  // namespace engine
