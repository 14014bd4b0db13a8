// libFuzzer target: one line of a runner script through the reader. A bad line is refused with
// std::runtime_error; anything else that escapes, a crash, or a parsed path that does not read
// back the same once quoted is a fault.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/script_command.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    eng::ScriptCommand c;
    try {
        c = eng::ParseScriptLine(line);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (c.kind == eng::ScriptCommand::Kind::TapObject) {
        const auto words = eng::ScriptWords("tap-object " + eng::QuoteScriptWord(c.text));
        if (words.size() != 2 || words[1] != c.text) __builtin_trap();
    }
    return 0;
}
