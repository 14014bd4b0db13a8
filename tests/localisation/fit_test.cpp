// No text is clipped at 1280x720 in either language: every keyed label of the views built so far
// holds its own text, and the message box holds every header and text it can be asked to show,
// composed ones with the longest values they can take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/log.h"
#include "frame/ui/Interface.h"
#include "frame/ui/InterfaceTitles.h"
#include "frame/base/PrefabLoader.h"
#include "localisation/LSM.h"
#include "localisation/LangManager.h"
#include "localisation/TextCase.h"
#include "localisation/text_fit.h"
#include "support/GameFixture.h"
#include "support/Pictures.h"

namespace {

using enum LocalStrings;

bool Starts(std::string_view name, std::string_view prefix) { return name.starts_with(prefix); }

struct Message {
    std::string header, text;
};

// Every message the box can show, in the language chosen now.
std::vector<Message> AllMessages() {
    std::vector<Message> out;
    auto S = [](LocalStrings k) { return LSM::S(k); };
    auto named = [](std::string_view prefix, std::string_view suffix) {
        std::vector<LocalStrings> keys;
        for (int v = 0; v < kLocalStringsCount; ++v) {
            auto key = static_cast<LocalStrings>(v);
            std::string_view n = KeyName(key);
            if (Starts(n, prefix) && n.ends_with(suffix) && LSM::S(key) != "N_T") keys.push_back(key);
        }
        return keys;
    };
    // Pairs of a name or header and its text, found by their key names.
    auto pairs = [&](std::string_view prefix, std::string_view head, std::string_view body) {
        for (LocalStrings h : named(prefix, head)) {
            std::string n(KeyName(h));
            auto d = ParseLocalStrings(n.substr(0, n.size() - head.size()) + std::string(body));
            if (d) out.push_back({S(h), S(*d)});
        }
    };
    pairs("MESSAGE_", "_h", "_d");
    pairs("FIND_", "_n", "_d");
    pairs("ENEMY_", "_h", "_d");
    pairs("DEN_", "_h", "_d");
    pairs("ACTIONS_", "_h", "_d");
    pairs("BUILDING_", "_n", "_d");
    for (LocalStrings t : named("LEVELTARGET_", "")) out.push_back({S(MESSAGE_Task), S(t)});
    out.push_back({S(MESSAGE_AttentionHeader), S(MESSAGE_NewGameAttention)});
    out.push_back({S(MESSAGE_Autors_n), S(MESSAGE_Autors_d1) + "\n" + S(MESSAGE_Autors_d2) + "\n" + S(MESSAGE_Autors_d3)});
    out.push_back({S(MESSAGE_AttackOnVillage_h), S(MESSAGE_AttackVillageNoBuildingForCrush)});
    for (LocalStrings b : named("BUILDING_", "_n"))
        out.push_back({S(MESSAGE_AttackOnVillage_h), S(MESSAGE_AttackVillageBuildingCrushed) + S(b)});
    out.push_back({S(MESSAGE_UnknownFind_h), S(MESSAGE_UnknownFind_d1) + "3" + S(MESSAGE_UnknownFind_d2)});
    const std::vector<LocalStrings> genitives = {VORLIN_FINDER_NAME_G, VORLIN_WARRIOR_NAME_G, VORLIN_SCOUT_NAME_G,
                                                 VORLIN_PRINCESS_NAME_G};
    for (LocalStrings f : named("FIND_", "_n")) {
        std::string name = S(f);
        out.push_back({name, S(MESSAGE_MarketNeedWeek_d)});
        out.push_back({name, S(MESSAGE_MarketNeedUpgrade_d)});
        out.push_back({name, S(MESSAGE_PressFindLearnDilog_d1) + S(MESSAGE_PressFindLearnDilog_d2) + LowerCase(name) + "'"});
        out.push_back({S(MESSAGE_NoInstrument_h), S(MESSAGE_NoInstrument_d) + name});
        for (LocalStrings w : {MESSAGE_WeatherCounter_d1GOOD, MESSAGE_WeatherCounter_d1NORM, MESSAGE_WeatherCounter_d1BAD})
            out.push_back({S(MESSAGE_WeatherCounter_hNORM),
                           S(w) + name + S(MESSAGE_WeatherCounter_d2) + "88" + S(MESSAGE_WeatherCounter_d3)});
    }
    for (LocalStrings a : named("ACTIONS_", "_h")) {
        out.push_back({S(FIND_SunMagigWand_n), S(MESSAGE_LowExp_d) + S(a) + "'"});
        for (LocalStrings g : genitives)
            out.push_back({S(FIND_SunMagigWand_n),
                           S(MESSAGE_ActionNotAllowed_d1) + S(a) + S(MESSAGE_ActionNotAllowed_d2) + S(g)});
    }
    return out;
}

// The label that `path` names.
eng::Label* LabelAt(eng::GameObject* o) { return o ? o->GetComponent<eng::Label>() : nullptr; }

class TextFitFixture : public test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch(eng::Backend::Software);
        StartToMainMenu();
        // The windows built so far, open at once so that their labels stand in the scene.
        Click("Canvas/MainMenu/ButtonSettings");
        engine->RunFor(0.5);
        eng::GameObject* titles = PrefabLoader::GetPrefab(kTitlesTemplate);
        ASSERT_NE(titles, nullptr);
        titles->SetParent(Find("Canvas/Interface/TitlesPlace"), false);
    }

    LangManager& Lang() { return *LangManager::Instance; }
};

}  // namespace

// Walks every keyed label there is (screens, the HUD, the windows, inactive ones too).
TEST_F(TextFitFixture, EveryKeyedLabelHoldsItsTextInBothLanguages) {
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        int checked = 0;
        for (eng::Label* label : engine->scene().root().GetComponentsInChildren<eng::Label>()) {
            if (label->localisationKey.empty()) continue;
            ++checked;
            EXPECT_NE(label->text(), "N_T") << label->localisationKey << " in " << LocalsName(local);
            if (eng::CanvasOf(*label->gameObject())) {
                EXPECT_TRUE(test::LabelFits(*label)) << LocalsName(local);
            }
        }
        EXPECT_GT(checked, 10) << "the views were not built";
    }
    // The difficulty dialog's description shows each preset's text in one label.
    eng::Label* descr = LabelAt(Find(std::string(kDifficultyDialog) + "/Panel/Description"));
    ASSERT_NE(descr, nullptr);
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        for (LocalStrings k : {LABEL_DifChose_Easy_Descr, LABEL_DifChose_Norm_Descr, LABEL_DifChose_Hard_Descr})
            EXPECT_TRUE(test::TextFits(*descr, LSM::S(k))) << LocalsName(local);
    }
}

TEST_F(TextFitFixture, TheMessageBoxHoldsEveryHeaderAndText) {
    eng::Label* header = LabelAt(Find(std::string(kModalBox) + "/Box/Header"));
    eng::Label* text = LabelAt(Find(std::string(kModalBox) + "/Box/Description"));
    ASSERT_NE(header, nullptr);
    ASSERT_NE(text, nullptr);
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        std::vector<Message> messages = AllMessages();
        EXPECT_GT(messages.size(), 800u);
        for (const Message& m : messages) {
            EXPECT_TRUE(test::TextFits(*header, m.header)) << LocalsName(local);
            EXPECT_TRUE(test::TextFits(*text, m.text)) << LocalsName(local);
        }
    }
}

// The check itself: a text that cannot fit is caught, by its height and by its width.
TEST_F(TextFitFixture, TheFitCheckCatchesTallWideAndCutTexts) {
    eng::Label* header = LabelAt(Find(std::string(kModalBox) + "/Box/Header"));
    eng::Label* text = LabelAt(Find(std::string(kModalBox) + "/Box/Description"));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(test::TextFits(*header, "Attention!"));
    EXPECT_FALSE(test::TextFits(*header, "A header far too long to stand on the one line of the box"));
    std::string tall;
    for (int i = 0; i < 12; ++i) tall += "Line\n";
    EXPECT_FALSE(test::TextFits(*text, tall));
    EXPECT_FALSE(test::TextFits(*text, std::string(80, 'W')));
    header->SetWrap(false);
    EXPECT_FALSE(test::TextFits(*header, std::string(60, 'W')));
}

// A view whose key name is no key's shows "N_T", and the name is logged once, not at every switch.
TEST_F(TextFitFixture, AnUnknownKeyNameShowsNotTranslatedAndIsLoggedOnce) {
    eng::Log::Clear();
    eng::Label* label = LabelAt(Find(std::string(kModalBox) + "/Box/Header"));
    ASSERT_NE(label, nullptr);
    label->localisationKey = "BUTTON_PRINCES";
    for (Locals local : {Locals::Rus, Locals::Eng, Locals::Rus}) Lang().ChoseLocal(local);
    EXPECT_EQ(label->text(), "N_T");
    int lines = 0;
    for (const eng::LogLine& l : eng::Log::Lines()) lines += l.text.find("BUTTON_PRINCES") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Pictures of the fullest message box and the longest task in both languages, checked as a
// player would look at them (written when VORLINS_SHOTS_DIR is set).
TEST_F(TextFitFixture, PicturesOfTheFullestMessageBoxAndTheLongestTask) {
    eng::Label* text = LabelAt(Find(std::string(kModalBox) + "/Box/Description"));
    Interface* hud = Find("Canvas/Interface")->GetComponent<Interface>();
    ASSERT_NE(hud, nullptr);
    // Only the box over the main menu.
    Find("Canvas/Interface/TitlesPlace")->SetActive(false);
    Find(kDifficultyDialog)->SetActive(false);
    for (Locals local : {Locals::Eng, Locals::Rus}) {
        Lang().ChoseLocal(local);
        auto height = [&](const std::string& s) {
            text->SetText(s);
            return text->PreferredHeight() * 10000 + static_cast<float>(s.size());
        };
        Message fullest, task{LSM::S(MESSAGE_Task), ""};
        for (const Message& m : AllMessages()) {
            if (height(m.text) > height(fullest.text)) fullest = m;
            if (m.header == task.header && height(m.text) > height(task.text)) task = m;
        }
        for (const auto& [m, name] : {std::pair{fullest, "message"}, std::pair{task, "task"}}) {
            hud->OpenModalDialog(m.header, m.text, [] {}, name == std::string("task"));
            engine->RunFor(1.5);
            test::CheckPicture(*engine, std::string(kModalBox) + "/Box",
                               std::string(name) + "_" + (local == Locals::Eng ? "en" : "ru") + ".png");
        }
    }
}
