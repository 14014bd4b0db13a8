/*
 * Pins the order in which a text is looked up: the chosen language's table, then the Russian one,
 * then "N_T". The first test puts tiny tables into a started manager, switches language and asks
 * through both LSM and the manager. The second asks with no manager at all.
 */
#include <gtest/gtest.h>

#include <optional>

#include "lang_world.h"
#include "localisation/LSM.h"

namespace {

// A table holding at most one text, for MESSAGE_Task.
class OneEntryTable : public ILangDoc {
public:
    // nullopt leaves the key out, while "" stores an empty text; the lookup has to tell the two
    // apart.
    explicit OneEntryTable(std::optional<std::string> text) {
        if (text) Add(LocalStrings::MESSAGE_Task, *text);
    }
};

struct LookupCase {
    const char* what;
    Locals chosen;
    std::optional<std::string> english;
    std::optional<std::string> russian;
    const char* name;  // looked up by name; by key too when it is one
    const char* expected;
};

}  // namespace

TEST(LangLookup, ChosenThenRussianThenNotTranslated) {
    const std::nullopt_t none = std::nullopt;
    const LookupCase cases[] = {
        {"found in the chosen table", Locals::Eng, "Task", "Задача", "MESSAGE_Task", "Task"},
        {"found in the chosen Russian table", Locals::Rus, "Task", "Задача", "MESSAGE_Task", "Задача"},
        {"missing in English, found in Russian", Locals::Eng, none, "Задача", "MESSAGE_Task", "Задача"},
        {"a stored \"N_T\" counts as missing", Locals::Eng, "N_T", "Задача", "MESSAGE_Task", "Задача"},
        {"missing in both", Locals::Eng, none, none, "MESSAGE_Task", "N_T"},
        {"missing in Russian with Russian chosen", Locals::Rus, "Task", none, "MESSAGE_Task", "N_T"},
        {"an empty text is a text", Locals::Eng, "", "Задача", "MESSAGE_Task", ""},
        {"an empty Russian text is the fall-back", Locals::Eng, none, "", "MESSAGE_Task", ""},
        {"a name in the wrong case is no key", Locals::Eng, "Task", "Задача", "message_task", "N_T"},
        {"a name that is no key", Locals::Rus, "Task", "Задача", "MESSAGE_Tusk", "N_T"},
        {"an empty name", Locals::Eng, "Task", "Задача", "", "N_T"},
    };
    LangWorld world("en");
    LangManager& m = world.Started();
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.what);
        m.langEng = std::make_unique<OneEntryTable>(c.english);
        m.langRus = std::make_unique<OneEntryTable>(c.russian);
        // The old Russian table has just been replaced, so the provider needs the new one as its
        // fall-back before any lookup.
        m.languageProvider->SetupBase(m.langRus.get());
        m.ChoseLocal(c.chosen);
        EXPECT_EQ(LSM::S(c.name), c.expected);
        EXPECT_EQ(m.S(c.name), c.expected);
        // Names such as "MESSAGE_Tusk" or "" parse to no key, so only the lookups by name apply to
        // them.
        if (auto key = ParseLocalStrings(c.name)) {
            EXPECT_EQ(LSM::S(*key), c.expected);
            // StringIn follows the same fall-back: asked for English with only a Russian text
            // stored, it must give "Задача".
            EXPECT_EQ(m.StringIn(c.chosen, *key), c.expected);
        }
    }
}

TEST(LangLookup, NothingIsTranslatedWithoutAManager) {
    // The test depends on no manager being alive, including one made by an earlier test in the
    // same process.
    ASSERT_EQ(LangManager::Instance, nullptr);
    EXPECT_EQ(LSM::S(LocalStrings::MESSAGE_Task), "N_T");
    EXPECT_EQ(LSM::S("MESSAGE_Task"), "N_T");
    EXPECT_EQ(LSMTQ::S(TQLocalStrings::chapter), "N_T");
}
