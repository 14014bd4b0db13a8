// Every dialog line fits the scene-dialog window's text field, and every speaker's name its name
// field, on both sides, at 1280x720 and 1920x1080 in both languages; and the picture of each
// language's longest line beside the longest name, checked as a player would look at it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "campaign/CampaignGame.h"
#include "campaign/SceneDialog.h"
#include "localisation/LSM.h"
#include "localisation/text_fit.h"
#include "support/Pictures.h"

namespace {

using enum LocalStrings;

// Every key a dialog speaks: the series of levels 1 to 32 and series 34, up to each one's last line.
std::vector<LocalStrings> SpokenKeys() {
    std::vector<LocalStrings> keys;
    for (int v = 0; v < kLocalStringsCount; ++v) {
        auto key = static_cast<LocalStrings>(v);
        std::string_view name = KeyName(key);
        if (name.starts_with("DIALOG_") && !name.starts_with("DIALOG_L33S") && LSM::S(key) != "N_T") keys.push_back(key);
    }
    return keys;
}

const LocalStrings kSpeakerNames[] = {VORLIN_FINDER_NAME,     VORLIN_WARRIOR_NAME,      VORLIN_SCOUT_NAME,
                                      VORLIN_WIZARD_NAME,     VORLIN_PRINCESS_NAME,     VORLIN_TRADER_NAME,
                                      VORLIN_WINTERELLA_NAME, VORLIN_PEASANT_MALE_NAME, VORLIN_PEASANT_FEMALE_NAME,
                                      VORLIN_WIZARD_EVIL_NAME};

class StoryFit : public test::CampaignGame, public ::testing::WithParamInterface<std::tuple<int, int, const char*>> {
protected:
    eng::Label* LabelAt(const std::string& path) {
        eng::GameObject* o = Find(std::string(kSceneDialog) + "/" + path);
        return o ? o->GetComponent<eng::Label>() : nullptr;
    }
};

}  // namespace

TEST_P(StoryFit, EveryLineAndNameFitsTheWindow) {
    const auto [width, height, lang] = GetParam();
    Launch(eng::Backend::Software, width, height, lang);
    StartToNewGame();
    ASSERT_NE(Window(), nullptr);
    engine->RunFor(1.5);  // the first line has faded in
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    std::string longestLine, longestName;
    // How much room a text takes in a label: its height first, then its length.
    auto room = [](eng::Label& label, const std::string& s) {
        label.SetText(s);
        return label.PreferredHeight() * 10000 + static_cast<float>(s.size());
    };
    for (const char* side : {"Left", "Right"}) {
        eng::Label* text = LabelAt(std::string(side) + "/Field/Text");
        eng::Label* name = LabelAt(std::string(side) + "/Field/Name");
        ASSERT_NE(text, nullptr) << side;
        ASSERT_NE(name, nullptr) << side;
        for (LocalStrings key : SpokenKeys()) {
            const std::string& line = LSM::S(key);
            EXPECT_TRUE(test::TextFits(*text, line)) << size << " " << lang << " " << side << " " << KeyName(key);
            if (room(*text, line) > room(*text, longestLine)) longestLine = line;
        }
        for (LocalStrings speaker : kSpeakerNames) {
            const std::string& shown = LSM::S(speaker);
            EXPECT_TRUE(test::TextFits(*name, shown)) << size << " " << lang << " " << KeyName(speaker);
            if (room(*name, shown) > room(*name, longestName)) longestName = shown;
        }
    }
    // The longest line beside the longest name, on the left side of the open window.
    LabelAt("Left/Field/Text")->SetText(longestLine);
    LabelAt("Left/Field/Name")->SetText(longestName);
    Find(std::string(kSceneDialog) + "/Left/Field")->SetActive(true);
    engine->RunFor(0.5);
    test::CheckPicture(*engine, kSceneDialog, std::string("dialog_longest_") + lang + "_" + std::to_string(width) + ".png");
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, StoryFit,
                         ::testing::Values(std::tuple{1280, 720, "en"}, std::tuple{1280, 720, "ru"},
                                           std::tuple{1920, 1080, "en"}, std::tuple{1920, 1080, "ru"}),
                         [](const auto& info) {
                             return std::get<2>(info.param) + std::string("_") + std::to_string(std::get<0>(info.param));
                         });
