/*
 * Turns a game state tree into XML text and back with pugixml. Writing builds a document, lets
 * WriteXmlRecord fill its root from the tree's field list, and saves it through StringWriter into
 * a string. Reading parses the text, insists on a single root of the right name and fills a new
 * tree through ReadXmlRecord, whose XmlFieldReader finds elements with Child and converts scalars
 * with ParseSavedInt and ParseSavedBool. Text that fails on the way in is reported as SaveDamaged.
 */
#include "save/SaveXml.h"

#include <charconv>
#include <cstring>

#include "save/SaveDamaged.h"
#include "save/lGameState.h"

namespace {

// Written by GameStateToXml and demanded by GameStateFromXml, so changing it makes existing files
// unreadable.
constexpr const char* kRootName = "GameState";

std::string_view TrimXmlSpace(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Quotes at most 24 bytes of the value, so a huge text cannot swell the message. Because it never
// returns, ParseSavedBool can end on this call.
[[noreturn]] void BadValue(const char* text, const char* field, const char* expected) {
    std::string shown(text, strnlen(text, 24));
    throw SaveDamaged(std::string(field) + " holds \"" + shown + "\", not " + expected);
}

class StringWriter : public pugi::xml_writer {
public:
    explicit StringWriter(std::string& out) : out_(out) {}
    void write(const void* data, size_t size) override { out_.append(static_cast<const char*>(data), size); }

private:
    std::string& out_;
};

}  // namespace

int ParseSavedInt(const char* text, const char* field) {
    std::string_view digits = TrimXmlSpace(text);
    // A leading "+" is allowed in XML integers; from_chars only takes "-".
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // " +12 " gives 12, while "12a" stops short of the end, "99999999999" is out of range and an
    // empty element has no digits; these three throw instead of yielding a partial or default
    // number.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        BadValue(text, field, "an integer");
    return value;
}

pugi::xml_node XmlFieldReader::Child(const char* name) {
    auto matches = [name](pugi::xml_node n) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; };
    // With children a, b, c and b matched last, the search starts at c; asking for a runs past the
    // end, wraps to the first child and finds it. Coming full circle ends the search, and a miss
    // leaves next_ alone, so an absent field does not disturb the ones after it.
    const pugi::xml_node start = next_ ? next_ : node_.first_child();
    pugi::xml_node n = start;
    do {
        if (!n) {
            n = node_.first_child();
            if (!n || n == start) break;
        }
        if (matches(n)) {
            next_ = n.next_sibling();
            return n;
        }
        n = n.next_sibling();
    } while (n != start);
    return pugi::xml_node();
}

bool ParseSavedBool(const char* text, const char* field) {
    std::string_view word = TrimXmlSpace(text);
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    BadValue(text, field, "true or false");
}

std::string GameStateToXml(const lGameState& state, XmlLayout layout) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    declaration.append_attribute("encoding").set_value("utf-8");
    WriteXmlRecord(document.append_child(kRootName), state);

    std::string text;
    text.reserve(layout == XmlLayout::Compact ? 64 * 1024 : 128 * 1024);
    StringWriter writer(text);
    document.save(writer, "  ", layout == XmlLayout::Compact ? pugi::format_raw : pugi::format_indent,
                  pugi::encoding_utf8);
    return text;
}

std::unique_ptr<lGameState> GameStateFromXml(std::string_view text) {
    pugi::xml_document document;
    // Whitespace-only text is kept where it is an element's only content (a name of spaces).
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // load_buffer parses its own copy and is given the length, so the text needs no terminator and
    // need not outlive the call.
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!parsed)
        throw SaveDamaged(std::string("malformed XML at byte ") + std::to_string(parsed.offset) + ": " +
                          parsed.description());

    pugi::xml_node root;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) {
            if (root) throw SaveDamaged("malformed XML: more than one root element");
            root = node;
        } else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            throw SaveDamaged("malformed XML: text outside the root element");
        }
    }
    if (!root) throw SaveDamaged("malformed XML: no root element");
    if (std::strcmp(root.name(), kRootName) != 0)
        throw SaveDamaged("the root element is <" + std::string(root.name(), strnlen(root.name(), 40)) + ">, not <" +
                          kRootName + ">");

    auto state = std::make_unique<lGameState>();
    // A record the file lacks must read as absent, so its owner keeps what it has.
    state->weather.reset();
    state->quests.reset();
    ReadXmlRecord(root, *state);
    return state;
}
