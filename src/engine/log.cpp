/*
 * Keeps every logged line in one process-wide list and prints those at or above the print level to
 * standard error. Both live in function-local statics, so they are built on first use.
 */
#include "engine/log.h"

#include <cstdio>

namespace eng {
namespace {
std::vector<LogLine>& Store() {
    static std::vector<LogLine> lines;
    return lines;
}
LogLevel& PrintLevel() {
    static LogLevel level = LogLevel::Debug;
    return level;
}
constexpr size_t kMaxKept = 20000;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& lines = Store();
    // At 20000 lines the oldest 10000 go at once, so the shifting is paid once per 10000 writes.
    if (lines.size() >= kMaxKept) lines.erase(lines.begin(), lines.begin() + kMaxKept / 2);
    lines.push_back({level, std::string(text)});
    if (level < PrintLevel()) return;
    const char* tag = level == LogLevel::Debug ? "debug" : level == LogLevel::Warning ? "warning" : "error";
    // The precision bounds the print, as a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

const std::vector<LogLine>& Log::Lines() { return Store(); }
void Log::Clear() { Store().clear(); }
bool Log::Contains(std::string_view fragment) {
    for (const auto& l : Store())
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}
void Log::SetPrintLevel(LogLevel level) { PrintLevel() = level; }

}  // namespace eng
