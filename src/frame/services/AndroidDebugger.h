#pragma once
// A developer aid: appends lines to a log file in the data folder. The game itself never calls it.
#include <string>

class AndroidDebugger {
public:
    static constexpr const char* RELATIVE_PATH_DATA = "/debug_log.txt";
    static constexpr const char* RELATIVE_PATH_DATA_PC = "/Data/debug_log.txt";
    // Appends the message, a line break, and the writer's own line end: each entry is followed by
    // an empty line. Throws when the file cannot be written.
    static void Log(const std::string& message);
    static std::string GetDataPath();
};
