#pragma once
// The one XML layer of the saved game. Every record lists its fields once, in a static
// `Describe(self, fields)`:
//   f.Attr(name, field)               an attribute (bool or int)
//   f.Elem(name, field)               a child element: bool, int, text, a record, or an optional
//                                     record (shared_ptr or std::optional, not written when empty)
//   f.Array(wrapper, item, vector)    a wrapper element with one item element per entry (ints or
//                                     records); an empty array is not written
// The writer below turns that list into XML and the reader reads it back: children are matched
// by name in any order, unknown elements and attributes are skipped, and a field whose element
// or attribute is absent keeps the value the record's constructor gave it. Booleans are
// "true"/"false", integers decimal.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

struct lGameState;

// Scalar leaves, shared by every record; a bad value throws SaveDamaged naming the field.
int ParseSavedInt(const char* text, const char* field);
bool ParseSavedBool(const char* text, const char* field);

class XmlFieldWriter {
public:
    explicit XmlFieldWriter(pugi::xml_node node) : node_(node) {}

    void Attr(const char* name, int value) { node_.append_attribute(name).set_value(value); }
    void Attr(const char* name, bool value) { node_.append_attribute(name).set_value(value); }

    void Elem(const char* name, int value) { node_.append_child(name).text().set(value); }
    void Elem(const char* name, bool value) { node_.append_child(name).text().set(value); }
    void Elem(const char* name, const std::string& text) {
        if (!text.empty()) node_.append_child(name).text().set(text.c_str());
    }
    template <class R>
    void Elem(const char* name, const R& record);
    template <class R>
    void Elem(const char* name, const std::shared_ptr<R>& record) {
        if (record) Elem(name, *record);
    }
    template <class R>
    void Elem(const char* name, const std::optional<R>& record) {
        if (record) Elem(name, *record);
    }

    void Array(const char* wrapper, const char* item, const std::vector<int>& values) {
        if (values.empty()) return;
        pugi::xml_node list = node_.append_child(wrapper);
        for (int value : values) list.append_child(item).text().set(value);
    }
    template <class R>
    void Array(const char* wrapper, const char* item, const std::vector<R>& records);

private:
    pugi::xml_node node_;
};

class XmlFieldReader {
public:
    explicit XmlFieldReader(pugi::xml_node node) : node_(node) {}

    void Attr(const char* name, int& value) {
        if (pugi::xml_attribute a = node_.attribute(name)) value = ParseSavedInt(a.value(), name);
    }
    void Attr(const char* name, bool& value) {
        if (pugi::xml_attribute a = node_.attribute(name)) value = ParseSavedBool(a.value(), name);
    }

    void Elem(const char* name, int& value) {
        if (pugi::xml_node c = Child(name)) value = ParseSavedInt(c.child_value(), name);
    }
    void Elem(const char* name, bool& value) {
        if (pugi::xml_node c = Child(name)) value = ParseSavedBool(c.child_value(), name);
    }
    void Elem(const char* name, std::string& text) {
        if (pugi::xml_node c = Child(name)) text = c.child_value();
    }
    template <class R>
    void Elem(const char* name, R& record);
    template <class R>
    void Elem(const char* name, std::shared_ptr<R>& record) {
        if (pugi::xml_node c = Child(name)) {
            if (!record) record = std::make_shared<R>();
            ReadXmlRecord(c, *record);
        }
    }
    template <class R>
    void Elem(const char* name, std::optional<R>& record) {
        if (pugi::xml_node c = Child(name)) {
            if (!record) record.emplace();
            ReadXmlRecord(c, *record);
        }
    }

    void Array(const char* wrapper, const char* item, std::vector<int>& values) {
        if (pugi::xml_node list = Child(wrapper)) {
            values.clear();
            for (pugi::xml_node entry : list.children(item))
                values.push_back(ParseSavedInt(entry.child_value(), item));
        }
    }
    template <class R>
    void Array(const char* wrapper, const char* item, std::vector<R>& records);

private:
    // The first child of that name, searched from just after the previous match and then from
    // the start: a file in field order finds each child at once, any other order still works.
    pugi::xml_node Child(const char* name);

    pugi::xml_node node_;
    pugi::xml_node next_;
};

template <class R>
void WriteXmlRecord(pugi::xml_node node, const R& record) {
    XmlFieldWriter writer(node);
    R::Describe(record, writer);
}

template <class R>
void ReadXmlRecord(pugi::xml_node node, R& record) {
    XmlFieldReader reader(node);
    R::Describe(record, reader);
}

template <class R>
void XmlFieldWriter::Elem(const char* name, const R& record) {
    WriteXmlRecord(node_.append_child(name), record);
}

template <class R>
void XmlFieldWriter::Array(const char* wrapper, const char* item, const std::vector<R>& records) {
    if (records.empty()) return;
    pugi::xml_node list = node_.append_child(wrapper);
    for (const R& record : records) WriteXmlRecord(list.append_child(item), record);
}

template <class R>
void XmlFieldReader::Elem(const char* name, R& record) {
    if (pugi::xml_node c = Child(name)) ReadXmlRecord(c, record);
}

template <class R>
void XmlFieldReader::Array(const char* wrapper, const char* item, std::vector<R>& records) {
    if (pugi::xml_node list = Child(wrapper)) {
        records.clear();
        for (pugi::xml_node entry : list.children(item)) ReadXmlRecord(entry, records.emplace_back());
    }
}

// The whole document: XML 1.0, UTF-8, declaration, root `GameState`, no byte-order mark.
// Compact has no line breaks between elements (the ciphered files); Indented is for people to
// read (the plain file). Both read back the same.
enum class XmlLayout { Compact, Indented };
std::string GameStateToXml(const lGameState& state, XmlLayout layout = XmlLayout::Compact);

// Parses a document into a new tree. Throws SaveDamaged when the text is not one well-formed
// document with the root `GameState`, or a value is not of its field's type. Nothing is
// validated beyond that.
std::unique_ptr<lGameState> GameStateFromXml(std::string_view text);
