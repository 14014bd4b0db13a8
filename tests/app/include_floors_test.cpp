// The floors inside the subsystem folders, read from the sources' own includes: a kinds/ file
// includes nothing but other kinds and the standard library, and a model file (anything outside a
// screens folder and outside the game's assembly) includes no screen, not the campaign's manager
// and nothing of the game's flow. Each broken rule names the file and what it includes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string from;  // as written from src/, "map/Sector.cpp"
    std::string to;    // as written in the file
    bool angled = false;
};

std::vector<Include> ReadIncludes() {
    const fs::path src = fs::path(VORLINS_TESTS_DIR) / ".." / "src";
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string from = fs::relative(entry.path(), src).generic_string();
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (std::regex_search(text, m, line)) out.push_back({from, m[2].str(), m[1].str() == "<"});
        }
    }
    return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool InFolderNamed(const std::string& path, const std::string& folder) {
    return StartsWith(path, folder + "/") || path.find("/" + folder + "/") != std::string::npos;
}

bool IsKinds(const std::string& path) { return InFolderNamed(path, "kinds"); }

// frame/ui is the frame's own screens folder.
bool IsScreen(const std::string& path) { return InFolderNamed(path, "screens") || StartsWith(path, "frame/ui/"); }

// The engine knows no game, the flow and main assemble the game: the model rules are not theirs.
bool IsModel(const std::string& path) {
    return !IsScreen(path) && !StartsWith(path, "engine/") && !StartsWith(path, "frame/flow/") &&
           !StartsWith(path, "app/");
}

// A standard header is written <name>, with no extension.
bool IsStandard(const Include& inc) { return inc.angled && inc.to.find('.') == std::string::npos; }

// What a model must not include: a screen, or the campaign's manager (outside the campaign, whose
// own files run it).
bool IsForbiddenToModel(const Include& inc) {
    if (inc.angled) return false;
    if (IsScreen(inc.to)) return true;
    return inc.to == "campaign/LevelManager.h" && !StartsWith(inc.from, "campaign/");
}

bool BreaksKindsRule(const Include& inc) {
    return IsKinds(inc.from) && !IsStandard(inc) && (inc.angled || !IsKinds(inc.to));
}

bool BreaksModelRule(const Include& inc) { return IsModel(inc.from) && IsForbiddenToModel(inc); }

// The flow assembles the models, so a model reaches it only through the turn flow's seam in the
// ground floor.
bool BreaksFlowRule(const Include& inc) {
    return IsModel(inc.from) && !inc.angled && StartsWith(inc.to, "frame/flow/");
}

// The frame's ground floor and the saved game lie under every model: besides their own folder
// they include only kinds, the ground floor and the engine (and libraries, written <name.h>).
bool BreaksGroundRule(const Include& inc) {
    const bool ground = StartsWith(inc.from, "frame/base/") || StartsWith(inc.from, "save/");
    if (!ground || inc.angled) return false;
    const std::string own = StartsWith(inc.from, "save/") ? "save/" : "frame/base/";
    for (const std::string& below : {own, std::string("frame/base/"), std::string("engine/")})
        if (StartsWith(inc.to, below)) return false;
    return !IsKinds(inc.to);
}

TEST(IncludeFloors, KindsIncludeOnlyKindsAndTheStandardLibrary) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes)
        if (BreaksKindsRule(inc)) ADD_FAILURE() << inc.from << " includes " << inc.to;
}

TEST(IncludeFloors, ModelsIncludeNoScreenNorTheCampaignManager) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes)
        if (BreaksModelRule(inc)) ADD_FAILURE() << inc.from << " includes " << inc.to;
}

TEST(IncludeFloors, ModelsIncludeNothingOfTheGamesFlow) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes)
        if (BreaksFlowRule(inc)) ADD_FAILURE() << inc.from << " includes " << inc.to;
}

TEST(IncludeFloors, TheGroundAndTheSavedGameIncludeNoModel) {
    const std::vector<Include> includes = ReadIncludes();
    ASSERT_FALSE(includes.empty());
    for (const Include& inc : includes)
        if (BreaksGroundRule(inc)) ADD_FAILURE() << inc.from << " includes " << inc.to;
}

// The rules themselves, on paths of each floor.
TEST(IncludeFloors, TellsTheFloorsApart) {
    struct Case {
        Include inc;
        bool kindsBreak;
        bool modelBreak;
        bool groundBreak = false;
        bool flowBreak = false;
    };
    const std::vector<Case> cases = {
        {{"map/kinds/SurfaceTypes.h", "array", true}, false, false},
        {{"map/kinds/FindTables.h", "map/kinds/SurfaceTypes.h"}, false, false},
        {{"map/kinds/SurfaceTypes.h", "map/Sector.h"}, true, false},
        {{"map/kinds/SurfaceTypes.h", "pugixml.hpp", true}, true, false},
        {{"map/Sector.cpp", "map/screens/SectorView.h"}, false, true},
        {{"units/TrollWalker.cpp", "frame/ui/Interface.h"}, false, true},
        {{"units/TrollWalker.cpp", "campaign/LevelManager.h"}, false, true},
        {{"campaign/Level1.cpp", "campaign/LevelManager.h"}, false, false},
        {{"map/screens/MapScreen.cpp", "campaign/LevelManager.h"}, false, false},
        {{"map/screens/MapScreen.cpp", "units/screens/TrollWalkerView.h"}, false, false},
        {{"frame/flow/GameScene.cpp", "frame/ui/PreLoadScreen.h"}, false, false},
        {{"map/Sector.cpp", "map/ISectorView.h"}, false, false},
        {{"save/lSector.h", "map/kinds/SectorStates.h"}, false, false},
        {{"save/SaveXml.cpp", "save/SaveFiles.h"}, false, false},
        {{"save/SaveXml.cpp", "pugixml.hpp", true}, false, false},
        {{"save/SaveValidation.cpp", "frame/base/IDifLevel.h"}, false, false},
        {{"save/lMapStructure.h", "map/MapManager.h"}, false, false, true},
        {{"save/SaveValidation.cpp", "frame/services/DifficultManager.h"}, false, false, true},
        {{"frame/base/IHud.cpp", "engine/log.h"}, false, false},
        {{"frame/base/ICurrentLevel.h", "campaign/LevelManager.h"}, false, true, true},
        {{"frame/base/Settings.h", "map/kinds/MapRadius.h"}, false, false},
        {{"frame/base/IHud.cpp", "frame/services/SoundManager.h"}, false, false, true},
        {{"frame/base/ICurrentLevel.h", "save/lSavedLevel.h"}, false, false, true},
        {{"campaign/LevelManager.cpp", "frame/flow/GameManager.h"}, false, false, false, true},
        {{"frame/services/DialogManager.cpp", "frame/flow/GameManager.h"}, false, false, false, true},
        {{"frame/base/ITurnFlow.h", "frame/flow/GameManager.h"}, false, false, true, true},
        {{"campaign/screens/SceneDialogView.cpp", "frame/flow/GameManager.h"}, false, false},
        {{"frame/ui/Interface.cpp", "frame/flow/GameManager.h"}, false, false},
        {{"frame/flow/GameScene.cpp", "frame/flow/SetupManager.h"}, false, false},
        {{"app/main.cpp", "frame/flow/GameScene.h"}, false, false},
        {{"campaign/LevelManager.cpp", "frame/base/ITurnFlow.h"}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BreaksKindsRule(c.inc), c.kindsBreak) << c.inc.from << " -> " << c.inc.to;
        EXPECT_EQ(BreaksModelRule(c.inc), c.modelBreak) << c.inc.from << " -> " << c.inc.to;
        EXPECT_EQ(BreaksGroundRule(c.inc), c.groundBreak) << c.inc.from << " -> " << c.inc.to;
        EXPECT_EQ(BreaksFlowRule(c.inc), c.flowBreak) << c.inc.from << " -> " << c.inc.to;
    }
}

}  // namespace
