/*
 * Finds a picture's size by scanning the text directly, without a full XML parser. RootTag
 * isolates the attribute text of the first element, Attribute picks values out of it, and Pixels
 * accepts only lengths that need no unit conversion or rounding. The results are views into the
 * caller's text, so nothing is copied until the viewBox is rewritten. Whatever doesn't fit gives
 * nullopt at once rather than a guess.
 */
#include "engine/svg_size.h"

#include <charconv>
#include <cmath>
#include <string>

namespace eng {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The root element's opening tag, "<svg ...>", past any prolog, comment or doctype before it.
std::optional<std::string_view> RootTag(std::string_view svg) {
    size_t at = 0;
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        std::string_view rest = svg.substr(at + 1);
        if (rest.substr(0, 3) == "!--") {
            // The search starts after the four characters of "<!--", so the opening dashes can't
            // be taken for part of the closing mark.
            size_t end = svg.find("-->", at + 4);
            if (end == std::string_view::npos) return std::nullopt;
            at = end + 3;
            continue;
        }
        if (!rest.empty() && (rest[0] == '?' || rest[0] == '!')) {
            // `at` is left on the '>' itself, which is enough because the loop goes on to the next
            // '<'.
            at = svg.find('>', at);
            if (at == std::string_view::npos) return std::nullopt;
            continue;
        }
        // The first element must be the picture itself.
        if (rest.size() < 4 || rest.substr(0, 3) != "svg" || !(IsSpace(rest[3]) || rest[3] == '>' || rest[3] == '/'))
            return std::nullopt;
        size_t end = rest.find('>');
        if (end == std::string_view::npos) return std::nullopt;
        // Drops "svg" but keeps the blank after it, which Attribute accepts as the start of a
        // name.
        return rest.substr(3, end - 3);
    }
    return std::nullopt;
}

// The value of attribute `name` in a tag's attribute text, quoted with ' or ".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow a blank or open the text, so that a search for "width" passes over
        // "stroke-width". A name not followed by '=' is passed over as well, and the search goes
        // on behind it.
        bool starts = at == 0 || IsSpace(tag[at - 1]);
        size_t i = at + name.size();
        at = i;
        if (!starts) continue;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        return tag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// A length in whole pixels above zero: "120" or "120px".
std::optional<float> Pixels(std::string_view text) {
    text = Trim(text);
    // A bare "px" is left whole and then fails as a number.
    if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
    double v = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must use up the whole text, which is what turns away "50%" and "10mm".
    if (text.empty() || err != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Written as !(v > 0) so that NaN is refused along with zero and negatives. The upper limit
    // also stops infinity.
    if (!(v > 0) || v > 1e6 || v != std::floor(v)) return std::nullopt;
    return static_cast<float>(v);
}

}  // namespace

std::optional<Vec2> SvgSizeFromAttributes(std::string_view svg) {
    auto tag = RootTag(svg);
    if (!tag) return std::nullopt;
    auto width = Attribute(*tag, "width"), height = Attribute(*tag, "height");
    if (width || height) {
        // With just one of the two present the viewBox is not tried, since its size could
        // contradict the attribute that is there.
        if (!width || !height) return std::nullopt;
        auto w = Pixels(*width), h = Pixels(*height);
        if (!w || !h) return std::nullopt;
        return Vec2{*w, *h};
    }
    auto box = Attribute(*tag, "viewBox");
    if (!box) return std::nullopt;
    // "min-x min-y width height", apart by spaces or commas.
    std::string numbers(*box);
    for (char& c : numbers)
        if (c == ',') c = ' ';
    std::string_view rest = numbers;
    std::optional<float> parts[4];
    for (auto& part : parts) {
        rest = Trim(rest);
        size_t end = 0;
        while (end < rest.size() && !IsSpace(rest[end])) ++end;
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end);
        // The distance from the array's start is the index. The first two numbers are the origin,
        // which may be negative or fractional and is only checked for being a number; the last two
        // are the size and must pass Pixels. "0,0,64,32" becomes "0 0 64 32" and gives 64 by 32.
        if (&part - parts < 2) {
            double v = 0;
            auto [p, err] = std::from_chars(word.data(), word.data() + word.size(), v);
            if (word.empty() || err != std::errc() || p != word.data() + word.size()) return std::nullopt;
            part = static_cast<float>(v);
        } else {
            part = Pixels(word);
            if (!part) return std::nullopt;
        }
    }
    // A fifth value means that this is not a proper viewBox.
    if (!Trim(rest).empty()) return std::nullopt;
    return Vec2{*parts[2], *parts[3]};
}

}  // namespace eng
