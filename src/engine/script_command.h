#pragma once
// One line of a runner script, read and checked without an engine, so the reading can be tested
// and fuzzed on its own. Words are split at blanks; a word that starts with a double quote runs to
// the closing quote and may hold blanks ("Main Camera/Child"), with \" and \\ inside it standing
// for a quote and a backslash.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ScriptCommand {
    enum class Kind { None, Tap, TapObject, Drag, Key, Wheel, Wait, Shot, Tree, Quit };
    Kind kind = Kind::None;   // None for a blank line or a comment
    std::vector<float> numbers;  // tap: X Y; drag: X1 Y1 X2 Y2 SECONDS; wheel: N; wait: SECONDS
    std::string text;            // tap-object: the path; key: the name; shot, tree: the file
};

// A scripted wait must end: longer ones are refused rather than hang a test run.
inline constexpr float kMaxScriptSeconds = 3600;

// The words of a line; throws std::runtime_error on an unclosed quote.
std::vector<std::string> ScriptWords(std::string_view line);
// Throws std::runtime_error saying what is wrong with the line.
ScriptCommand ParseScriptLine(std::string_view line);
// The word as a script writes it: quoted when it holds a blank, a quote or a backslash, or is
// empty or starts with '#'.
std::string QuoteScriptWord(std::string_view word);

}  // namespace eng
