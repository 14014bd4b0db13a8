#pragma once
// Writes a text-table export as XML into the persistent data folder. A development aid: nothing
// in the game calls it, and nothing reads the file back.
#include <filesystem>
#include <string>

class lLocalDict;

class LocalsLoadProcessor {
public:
    // Put between the data folder and the caller's file name.
    static constexpr const char* RELATIVE_PATH_DATA = "/";

    // Writes `dict` to the data folder's file `fileName`, replacing it whole or not at all. A failure
    // is logged and otherwise ignored; the result says whether the file was written.
    bool Save(const lLocalDict& dict, const std::string& fileName) const;

    // <LocalDict testStringAttr=".."><container><words><word key=".."><value>..</value></word>...
    static std::string ToXml(const lLocalDict& dict);
    static std::filesystem::path FilePath(const std::string& fileName);
};
