#pragma once
// The scripted runner from a test: a script of taps, waits, trees and screenshots run on a data
// folder, its output written beside the test programs so it can be looked at after a run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// One line of a `tree` file: the object's state and, for a label, its text.
struct TreeLine {
    std::string state;
    std::string text;
};

inline std::map<std::string, TreeLine> ReadTree(const std::filesystem::path& file) {
    std::map<std::string, TreeLine> tree;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::stringstream s(line);
        std::string col;
        while (std::getline(s, col, '\t')) cols.push_back(col);
        if (cols.size() >= 2) tree[cols[0]] = {cols[1], cols.size() >= 4 ? cols[3] : ""};
    }
    return tree;
}

inline std::filesystem::path ScreensFolder(const std::string& name) {
    auto dir = std::filesystem::path(VORLINS_RUNNER_PATH).parent_path() / "screens" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// `script` is relative to the tests folder; the runner's exit status, its output in `log`.
inline int RunScript(const std::filesystem::path& dataDir, const char* deviceId, const std::string& script,
                     const std::filesystem::path& out, const char* size, const char* lang, std::string& log) {
    std::string cmd = std::string(VORLINS_RUNNER_PATH) + " --quiet --size " + size + " --lang " + lang + " --data '" +
                      dataDir.string() + "' --out '" + out.string() + "' --device-id " + deviceId + " '" +
                      VORLINS_TESTS_DIR + "/" + script + "' 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, pipe)) log += buf;
    return pclose(pipe);
}

}  // namespace test
