/*
 * Checks the icon files on disk against the list of find kinds: each kind but None needs an SVG
 * named after it, with a 64 by 64 view box and a small size.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/pictures.h"
#include "items/kinds/FindKinds.h"

namespace {

std::filesystem::path PictureFile(FindKinds kind) {
    return eng::Pictures::DefaultRoot() / "Finds" / (std::string(FindKindName(kind)) + ".svg");
}

}  // namespace

TEST(ItemsPictures, EveryKindButNoneHasASmallSquareIcon) {
    std::vector<std::string> missing;
    for (FindKinds kind : kAllFindKinds) {
        if (kind == FindKinds::None) continue;
        std::filesystem::path file = PictureFile(kind);
        if (!std::filesystem::exists(file)) {
            // Missing files are gathered so that one failure names them all.
            missing.emplace_back(FindKindName(kind));
            continue;
        }
        SCOPED_TRACE(file.string());
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(file.c_str()));
        pugi::xml_node svg = doc.child("svg");
        ASSERT_TRUE(svg);
        EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 64 64");
        // Strictly less: a file of exactly 4096 bytes fails.
        EXPECT_LT(std::filesystem::file_size(file), 4096u);
    }
    std::string list;
    for (const auto& m : missing) list += m + " ";
    EXPECT_TRUE(missing.empty()) << "find kinds without a picture: " << list;
    // None is drawn with an empty picture name, so a file for it would be a mistake.
    EXPECT_FALSE(std::filesystem::exists(PictureFile(FindKinds::None)));
}
