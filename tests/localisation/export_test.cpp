/*
 * Exports a language's text table with LangManager::SaveToFile and reads the XML back with
 * pugixml. Each test makes an ExportDir first and gives its path to a LangWorld as the data
 * directory, so relative file names land in that folder. Because the folder is declared before the
 * world, it is destroyed after the engine has gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <pugixml.hpp>

#include "engine/log.h"
#include "lang_world.h"

namespace {

// The path's member initialiser runs before the constructor body, so the body can already clear
// and create the folder. It asks gtest for the current test's name, so an ExportDir can only be
// made inside a running test.
struct ExportDir {
    ExportDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ExportDir() { std::filesystem::remove_all(path); }
    // One folder per test process: the test runner runs tests side by side.
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("vorlins-lang-export-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                  "-" + std::to_string(::getpid()));
};

// The value of the word with that key, or nullptr.
const char* ValueOf(const pugi::xml_node& words, const char* key) {
    // A word without a value child gives "" through pugixml's null handles, so nullptr means only
    // that the key is absent.
    auto word = words.find_child_by_attribute("word", "key", key);
    return word ? word.child("value").text().get() : nullptr;
}

}  // namespace

TEST(LangExport, WritesEveryKeyOfTheAskedLanguageInKeyOrder) {
    ExportDir dir;
    LangWorld world("en", eng::Backend::Headless, dir.path.string());
    LangManager& m = world.Started();
    ASSERT_EQ(m.local, Locals::Eng);
    ASSERT_TRUE(m.SaveToFile(Locals::Rus, "texts_rus.xml"));
    EXPECT_EQ(m.local, Locals::Eng);  // exporting does not switch the game's language

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir.path / "texts_rus.xml").c_str()));
    auto root = doc.document_element();
    EXPECT_STREQ(root.name(), "LocalDict");
    EXPECT_STREQ(root.attribute("testStringAttr").value(), "Rus");
    auto words = root.child("container").child("words");
    int count = 0;
    for (auto word : words.children("word")) {
        // The position serves as the key number: the third word (count 2) must carry the name of
        // key 2, so a gap, a duplicate or a swap fails here.
        EXPECT_STREQ(word.attribute("key").value(), KeyName(static_cast<LocalStrings>(count)).data());
        ++count;
    }
    // The loop alone would pass on an empty or shortened list.
    EXPECT_EQ(count, 1114);
    EXPECT_STREQ(ValueOf(words, "MESSAGE_Task"), "Задача");
    EXPECT_STREQ(ValueOf(words, "DIALOG_L33S1"), "N_T");
    EXPECT_STREQ(ValueOf(words, "LEVELTARGET_18"), "");
    EXPECT_STREQ(ValueOf(words, "MESSAGE_PressFindLearnDilog_d3"), "N_T");

    // The English file, over the same name, replaces the Russian one whole.
    ASSERT_TRUE(m.SaveToFile(Locals::Eng, "texts_rus.xml"));
    ASSERT_TRUE(doc.load_file((dir.path / "texts_rus.xml").c_str()));
    // Loading again discards the old tree, so root and words must be fetched anew.
    root = doc.document_element();
    EXPECT_STREQ(root.attribute("testStringAttr").value(), "Eng");
    words = root.child("container").child("words");
    EXPECT_STREQ(ValueOf(words, "MESSAGE_Task"), "Task");
    EXPECT_STREQ(ValueOf(words, "MESSAGE_PressFindLearnDilog_d3"), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left beside the export";
}

TEST(LangExport, AFailedWriteIsLoggedAndLeavesNothing) {
    ExportDir dir;
    LangWorld world("en", eng::Backend::Headless, dir.path.string());
    LangManager& m = world.Started();
    // Drops what start-up logged, so the match below can only come from this export.
    eng::Log::Clear();
    EXPECT_FALSE(m.SaveToFile(Locals::Eng, "no-such-folder/texts.xml"));
    EXPECT_TRUE(eng::Log::Contains("text table export failed"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "no-such-folder"));
}
