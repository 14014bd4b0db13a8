#pragma once
// Debug, warning and error lines to standard error; tests can read back what was logged.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Everything logged since the last Clear (kept bounded so a long run cannot grow it forever).
    static const std::vector<LogLine>& Lines();
    static void Clear();
    static bool Contains(std::string_view fragment);
    // Lines below this level are not printed (they are still kept for tests).
    static void SetPrintLevel(LogLevel level);
};

}  // namespace eng
