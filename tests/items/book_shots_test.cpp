// Pictures of the cells mid-drag, the find menu, the book's contents and detail pages, in both
// languages and at two screen sizes, each checked as a player would look at it (written when
// VORLINS_SHOTS_DIR names a folder), and the check that every page's texts fit.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"
#include "support/Pictures.h"
#include "campaign/LevelManager.h"
#include "engine/canvas.h"
#include "engine/input.h"
#include "frame/ui/Interface.h"
#include "frame/ui/InterfaceCells.h"
#include "frame/ui/ScreenManager.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BookContents.h"
#include "items/screens/BookPage.h"
#include "items/CellController.h"
#include "items/FindsDictionary.h"
#include "items/CellsManager.h"
#include "items/Find.h"
#include "items/screens/FindMenu.h"
#include "items/FindsManager.h"
#include "items/screens/ItemScene.h"
#include "map/WorldManager.h"
#include "village/screens/VillageScreen.h"

namespace {

using K = FindKinds;

struct Shot {
    const char* lang;
    int w, h;
};

class BookShots : public test::GameFixture, public ::testing::WithParamInterface<Shot> {};

TEST_P(BookShots, CellsMenuContentsAndPages) {
    const Shot s = GetParam();
    Launch(eng::Backend::Software, s.w, s.h, s.lang);
    StartToNewGame();
    // Level 1's dialog and its task are put away first: the cells are tapped on the village.
    engine->RunFor(1.5);
    FinishSceneDialog();
    auto* sm = ScreenManager::Instance;
    sm->interfaceBlock->CloseAllModalDialogs();
    LevelManager::Instance->SwitchBook(true);
    WorldManager::Instance->village.SetupBuilding(BuildingTypes::WORKSHOP, 2, false);
    sm->OpenScreen(sm->villageScreen);
    engine->RunFor(1);
    // The HUD's own row of cells with a few finds in it, one cell closed.
    const K kinds[] = {K::Torch, K::Wood, K::None, K::Blueberry, K::None, K::SwordSteel};
    InterfaceCells& hud = sm->interfaceBlock->cells;
    ASSERT_GE(hud.CellCount(), 6u);
    std::vector<ICellController*> cells;
    for (size_t i = 0; i < 6; ++i) {
        CellController* c = hud.cells[i].get();
        if (kinds[i] != K::None) c->PlaceFind(FindsManager::Instance->CreateFind(kinds[i]));
        cells.push_back(c);
    }
    cells[4]->SetState(CellStates::BLOCKED);
    auto at = [&](ICellController* c) { return eng::UiScreenRect(*c->gameObject())->Center(); };
    auto check = [&](const eng::GameObject& front, const char* what) {
        test::CheckPicture(*engine, front.Path(), std::string(what) + "_" + s.lang + "_" + std::to_string(s.w) + ".png");
    };
    auto& in = engine->input();
    // Mid-drag: the wood lifted between two cells, the cells that take it lit.
    in.PressAt(at(cells[1]));
    engine->Step();
    engine->RunFor(0.3);
    eng::Vec2 a = at(cells[1]), b = at(cells[2]);
    in.MoveTo({(a.x + b.x) / 2, a.y - 30});
    engine->Step();
    check(*hud.row, "cells_drag");
    in.MoveTo(b);
    engine->Step();
    in.Release();
    engine->Step();
    // A tap on the torch: its menu.
    in.PressAt(at(cells[0]));
    engine->Step();
    in.Release();
    engine->RunFor(0.2);
    // The menu's book item: the torch's page.
    ASSERT_TRUE(sm->interfaceBlock->findMenu->IsOpen());
    check(*sm->interfaceBlock->findMenu->gameObject(), "menu");
    in.PressAt(eng::UiScreenRect(*sm->interfaceBlock->findMenu->openBook->gameObject())->Center());
    engine->Step();
    in.Release();
    engine->RunFor(0.3);
    ASSERT_EQ(sm->currentScreen, static_cast<DialogScreen*>(sm->bookOfRecipes));
    check(*sm->bookOfRecipes->gameObject(), "page_torch");
    sm->bookOfRecipes->OpenPage(K::Wood);
    engine->RunFor(0.2);
    check(*sm->bookOfRecipes->gameObject(), "page_wood");
    sm->bookOfRecipes->OpenPage(K::TorchCrystal);  // beyond a level 2 workshop
    engine->RunFor(0.2);
    check(*sm->bookOfRecipes->gameObject(), "page_unknown");
    sm->bookOfRecipes->bookmarks->OpenContents(FindTypes::RESOURCE);
    engine->RunFor(0.2);
    check(*sm->bookOfRecipes->gameObject(), "contents");
}

class BookFit : public test::GameFixture, public ::testing::WithParamInterface<const char*> {};

// Every kind's page, in each language, fits its name, texts and entry captions into their boxes.
TEST_P(BookFit, EveryPageFitsItsTexts) {
    Launch(eng::Backend::Headless, 1280, 720, GetParam());
    StartToNewGame();
    auto* sm = ScreenManager::Instance;
    LevelManager::Instance->SwitchBook(true);
    WorldManager::Instance->village.SetupBuilding(BuildingTypes::WORKSHOP, 3, false);
    sm->OpenScreen(sm->bookOfRecipes);
    for (const auto& [kind, record] : FindsManager::Instance->dictionary->mapFinds()) {
        if (kind == K::None) continue;
        sm->bookOfRecipes->OpenPage(kind);
        for (eng::Label* label : {sm->bookOfRecipes->page->findView->description, sm->bookOfRecipes->page->findView->shortDescription}) {
            float room = label->gameObject()->GetComponent<eng::RectTransform>()->size.y;
            EXPECT_LE(label->PreferredHeight(), room) << FindKindName(kind) << ": " << label->text();
        }
        BookContentsFind* entry = sm->bookOfRecipes->contents->finds->finds[0];
        entry->Setup(kind);
        EXPECT_LE(entry->text->PreferredHeight(), entry->text->gameObject()->GetComponent<eng::RectTransform>()->size.y)
            << FindKindName(kind) << ": " << entry->text->text();
    }
    // The measure itself works here: the last page has a description of some height.
    EXPECT_GT(sm->bookOfRecipes->page->findView->description->PreferredHeight(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, BookFit, ::testing::Values("en", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

INSTANTIATE_TEST_SUITE_P(Sizes, BookShots,
                         ::testing::Values(Shot{"en", 1280, 720}, Shot{"ru", 1280, 720}, Shot{"en", 1920, 1080},
                                           Shot{"ru", 1920, 1080}),
                         [](const ::testing::TestParamInfo<Shot>& i) {
                             return std::string(i.param.lang) + "_" + std::to_string(i.param.w);
                         });

}  // namespace
