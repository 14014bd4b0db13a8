#include "campaign/StoryExport.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "campaign/SceneDialogParty.h"
#include "campaign/SceneDialogScenario.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"
#include "save/SaveFiles.h"

namespace {

// The review file's own words; the game never shows them, so they live here and not in the tables.
struct Words {
    const char* title;
    const char* made;
    const char* level;
    const char* task;
    const char* leaves;
    const char* moods[kSceneDialogEmotionsCount];
};
const Words kEnglish = {"Vorlins: the story",
                        "Exported from the game's scenario and text tables by `vorlins-run --export-story en`; "
                        "do not edit by hand.",
                        "Level", "Task", "slides out", {"normal", "sadness", "fear", "joy", "anger"}};
const Words kRussian = {"Ворлины: история",
                        "Выгружено из сценария и текстов игры командой `vorlins-run --export-story ru`; "
                        "не правьте вручную.",
                        "Уровень", "Задача", "уходит", {"спокойно", "грусть", "страх", "радость", "гнев"}};

// A command is named by its class, as the scenario makes it.
std::string CommandName(const IMessageScript& script) {
    const char* mangled = typeid(script).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

}  // namespace

std::string StoryMarkdown(const SceneDialogScenario& scenario, const SceneDialogPartyDictionary& parties,
                          const ILangDoc& texts, Locals local) {
    const Words& w = local == Locals::Rus ? kRussian : kEnglish;
    std::string out = std::string("# ") + w.title + "\n\n" + w.made + "\n";
    for (int i = 0; i < SceneDialogScenario::kDialogsCount; ++i) {
        const std::shared_ptr<SceneDialog> dialog = scenario.GetDialog(i);
        if (!dialog) continue;
        const int level = i + 1;
        out += "\n## " + std::string(w.level) + " " + std::to_string(level) + "\n\n";
        auto task = ParseLocalStrings("LEVELTARGET_" + std::to_string(level));
        const std::string taskText = task ? texts.GetString(*task) : "";
        if (!taskText.empty()) out += std::string(w.task) + ": " + taskText + "\n\n";
        int n = 0;
        for (const auto& line : dialog->messages) {
            const SceneDialogParty* party = parties.GetParty(line->partyKind);
            out += std::to_string(++n) + ". " + (party ? texts.GetString(party->name) : "?") + " (" +
                   w.moods[static_cast<int>(line->emotion)] + "): " + texts.GetString(line->message);
            if (line->script) out += " [" + CommandName(*line->script) + "]";
            if (line->hideAfterShow) out += std::string(" (") + w.leaves + ")";
            out += "\n";
        }
    }
    return out;
}

bool ExportStory(const std::string& language, const std::filesystem::path& file, std::string& error) {
    return ExportStory(language, file, error, SaveFiles::Disk());
}

bool ExportStory(const std::string& language, const std::filesystem::path& file, std::string& error,
                 SaveFiles& files) {
    std::unique_ptr<ILangDoc> texts;
    Locals local;
    if (language == "en") {
        texts = std::make_unique<LangEng>();
        local = Locals::Eng;
    } else if (language == "ru") {
        texts = std::make_unique<LangRus>();
        local = Locals::Rus;
    } else {
        error = "unknown language \"" + language + "\": use en or ru";
        return false;
    }
    const SceneDialogScenario scenario;
    const SceneDialogPartyDictionary parties;
    try {
        WriteFileAtomically(files, file, StoryMarkdown(scenario, parties, *texts, local));
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}
