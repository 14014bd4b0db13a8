/*
 * Builds the whole XML document in memory, turns it into a string and hands that to the atomic
 * file writer.
 */
#include "localisation/LocalsLoadProcessor.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/engine.h"
#include "engine/log.h"
#include "localisation/LocalDict.h"
#include "save/SaveFiles.h"

std::string LocalsLoadProcessor::ToXml(const lLocalDict& dict) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    auto root = doc.append_child("LocalDict");
    root.append_attribute("testStringAttr") = dict.lang.c_str();
    // A record whose Setup has not run has no container; the document then holds just the root
    // element with its language attribute.
    if (dict.container) {
        auto words = root.append_child("container").append_child("words");
        for (const lLocalValue& v : dict.container->values) {
            auto word = words.append_child("word");
            word.append_attribute("key") = v.key.c_str();
            word.append_child("value").text().set(v.value.c_str());
        }
    }
    std::ostringstream out;
    // pugixml escapes markup characters while saving, so a text with an ampersand or an angle
    // bracket still gives well-formed XML.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

std::filesystem::path LocalsLoadProcessor::FilePath(const std::string& fileName) {
    return eng::Engine::Current().platform().DataFolder().string() + RELATIVE_PATH_DATA + fileName;
}

bool LocalsLoadProcessor::Save(const lLocalDict& dict, const std::string& fileName) const {
    // The path and the XML are made inside the try as well, so a std::exception from either also
    // ends as a log line and false.
    try {
        // Through a temporary file: the file is replaced whole or not at all.
        WriteFileAtomically(SaveFiles::Disk(), FilePath(fileName), ToXml(dict));
        return true;
    } catch (const std::exception& e) {
        eng::Log::Debug(std::string("text table export failed: ") + e.what());
    }
    return false;
}
