/*
 * Reads one script line in two stages: it is cut into words, then the first word picks a command
 * whose argument count is checked before its arguments are converted. Errors leave as
 * std::runtime_error with a message meant for the script's writer. No state is kept between lines.
 * QuoteScriptWord is the reverse of the cutting, so a quoted word reads back as the same text.
 */
#include "engine/script_command.h"

#include <cmath>
#include <stdexcept>

namespace eng {
namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// std::stof stops at the first character it can't use and accepts "nan" and "inf", so both the
// consumed length and finiteness are checked: "12px" uses 2 of 4 characters and is refused. The
// catch gives these cases the same wording as stof's own exceptions for no number or one out of
// range.
float Number(const std::string& word, const char* what) {
    try {
        size_t used = 0;
        float v = std::stof(word, &used);
        if (used != word.size() || !std::isfinite(v)) throw std::invalid_argument(word);
        return v;
    } catch (const std::exception&) {
        throw std::runtime_error(std::string("expected a number for ") + what + ", got '" + word + "'");
    }
}

float Seconds(const std::string& word) {
    float s = Number(word, "SECONDS");
    if (s < 0 || s > kMaxScriptSeconds) throw std::runtime_error("SECONDS must be between 0 and 3600");
    return s;
}

// `n` leaves out the command word, so "tap 10 20" has three words for n = 2. Once this returns,
// w[1] to w[n] can be indexed.
void NeedArgs(const std::vector<std::string>& w, size_t n, const char* usage) {
    if (w.size() != n + 1) throw std::runtime_error(std::string("usage: ") + usage);
}

}  // namespace

std::vector<std::string> ScriptWords(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && Blank(line[i])) ++i;
        if (i == line.size()) break;
        std::string word;
        // Only a quote at the start of a word opens quoting; one further on, as in a"b, is an
        // ordinary character. An empty pair of quotes still yields a word, an empty one.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before any other character stays as it is, so "a\b" keeps its
                // backslash.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) throw std::runtime_error("a quote is not closed");
            if (i < line.size() && !Blank(line[i])) throw std::runtime_error("a closing quote must end its word");
        } else {
            while (i < line.size() && !Blank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::string QuoteScriptWord(std::string_view word) {
    bool plain = !word.empty() && word[0] != '#' && word[0] != '"';
    for (char c : word)
        if (Blank(c) || c == '\\' || c == '"') plain = false;
    if (plain) return std::string(word);
    std::string out = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

ScriptCommand ParseScriptLine(std::string_view line) {
    size_t first = 0;
    while (first < line.size() && Blank(line[first])) ++first;
    ScriptCommand c;
    // Returning before the split means that a comment may hold an unclosed quote, and that at
    // least one word exists for w[0] below. A '#' later in the line is not a comment: "quit #
    // done" fails the argument count.
    if (first == line.size() || line[first] == '#') return c;
    const std::vector<std::string> w = ScriptWords(line);
    const std::string& cmd = w[0];
    if (cmd == "tap") {
        NeedArgs(w, 2, "tap X Y");
        c.kind = ScriptCommand::Kind::Tap;
        c.numbers = {Number(w[1], "X"), Number(w[2], "Y")};
    } else if (cmd == "tap-object") {
        NeedArgs(w, 1, "tap-object PATH (quote a path with blanks: \"Main Camera/Child\")");
        c.kind = ScriptCommand::Kind::TapObject;
        c.text = w[1];
    } else if (cmd == "drag") {
        NeedArgs(w, 5, "drag X1 Y1 X2 Y2 SECONDS");
        c.kind = ScriptCommand::Kind::Drag;
        c.numbers = {Number(w[1], "X1"), Number(w[2], "Y1"), Number(w[3], "X2"), Number(w[4], "Y2"), Seconds(w[5])};
    } else if (cmd == "key") {
        NeedArgs(w, 1, "key NAME");
        c.kind = ScriptCommand::Kind::Key;
        c.text = w[1];
    } else if (cmd == "wheel") {
        NeedArgs(w, 1, "wheel N");
        c.kind = ScriptCommand::Kind::Wheel;
        c.numbers = {Number(w[1], "N")};
    } else if (cmd == "wait") {
        NeedArgs(w, 1, "wait SECONDS");
        c.kind = ScriptCommand::Kind::Wait;
        c.numbers = {Seconds(w[1])};
    } else if (cmd == "shot") {
        NeedArgs(w, 1, "shot FILE.png");
        c.kind = ScriptCommand::Kind::Shot;
        c.text = w[1];
    } else if (cmd == "tree") {
        NeedArgs(w, 1, "tree FILE");
        c.kind = ScriptCommand::Kind::Tree;
        c.text = w[1];
    } else if (cmd == "quit") {
        NeedArgs(w, 0, "quit");
        c.kind = ScriptCommand::Kind::Quit;
    } else {
        throw std::runtime_error("unknown command '" + cmd + "'");
    }
    return c;
}

}  // namespace eng
