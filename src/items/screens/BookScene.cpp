/*
 * Builds the recipe book's whole object tree in code and wires its components to each other
 * through plain pointers, leaving names, pictures of finds and numbers to be filled in when
 * something is shown. The bookmarks, the contents and the detail page each get the dialog's
 * pointer, and the entries on both contents and page share one BookContentsFinds list, so the
 * contents must be built before the page. Coordinates are laid out for a 940 by 600 book and
 * scaled down together once the tree is complete. The finished dialog starts hidden and is
 * registered as the IRecipeBook.
 */
#include "items/screens/BookScene.h"

#include <cmath>
#include <string>

#include "engine/ui_builder.h"
#include "frame/ui/UiStyle.h"
#include "items/screens/BookContents.h"
#include "items/screens/BookOfRecipesBookmarks.h"
#include "items/screens/BookOfRecipesDialog.h"
#include "items/screens/BookPage.h"
#include "items/screens/BuildingLevelView.h"

using namespace eng;

namespace {

const Color kSoftInk = Color::Hex(0x6b4a2a);

// The order of the table is the order of the tabs from left to right. The type goes to the tab's
// Bookmark, and the icon is only drawn on it.
struct Tab {
    FindTypes type;
    const char* icon;
};
// One bookmark per category, each marked with a find of its own.
constexpr Tab kTabs[] = {{FindTypes::INSTRUMENT, "Finds/Pickax"}, {FindTypes::WEAPON, "Finds/SwordSteel"},
                         {FindTypes::ATTIRES, "Finds/Boots"},     {FindTypes::POTION, "Finds/PotionHealth"},
                         {FindTypes::FOOD, "Finds/Blueberry"},    {FindTypes::RESOURCE, "Finds/Wood"},
                         {FindTypes::MATERIALS, "Finds/IronBar"}, {FindTypes::PEARL, "Finds/Pearl"}};

// The component sits on the very image it changes. It gets four pictures, Level0 to Level3, and
// GetPicture clamps to that list, so a level of 5 shows Level3 and a negative one Level0. A
// further level picture needs a higher loop bound here.
BuildingLevelView* LevelView(GameObject* parent, Vec2 position, float size) {
    Image* image = ui::Picture(parent, "Level", position, {size, size}, "UI/Book/Level0");
    auto* view = image->gameObject()->AddComponent<BuildingLevelView>();
    view->image = image;
    for (int i = 0; i <= 3; ++i) view->pictures.push_back("UI/Book/Level" + std::to_string(i));
    return view;
}

// An entry: a framed picture, its name below, the workshop level in the corner.
BookContentsFind* Entry(GameObject* parent, const std::string& name, Vec2 position, BookContentsFinds* list) {
    // Contents, recipe, tool and uses blocks all build their slots here, so a change of size moves
    // all four layouts. The frame takes the taps for the whole entry.
    const Vec2 size{124, 150};
    Image* frame = ui::Picture(parent, name, position, size, "UI/Book/Entry");
    frame->raycastTarget = true;
    GameObject* o = frame->gameObject();
    auto* entry = o->AddComponent<BookContentsFind>();
    entry->finds = list;
    entry->image = ui::Picture(o, "Image", {0, 22}, {78, 78}, "");
    entry->text = ui::Text(o, "Name", {0, -45}, {120, 58}, "", 15, style::kInk);
    entry->levelView = LevelView(o, {46, 60}, 34);
    // Each slot starts hidden, so one that is given no find leaves no empty frame on the page.
    o->SetActive(false);
    return entry;
}

Image* Icon(GameObject* parent, const char* name, Vec2 position, float size, const char* picture) {
    return ui::Picture(parent, name, position, {size, size}, picture);
}

// The caller keeps the returned component to set the number later; the icon never changes and
// isn't stored.
BookPageFindBonus* Bonus(GameObject* parent, const char* name, Vec2 position, const char* icon) {
    GameObject* o = ui::Node(parent, name, position, {100, 56});
    Icon(o, "Icon", {-22, 0}, 48, icon);
    auto* bonus = o->AddComponent<BookPageFindBonus>();
    bonus->text = ui::Text(o, "Value", {26, 0}, {52, 40}, "0", 26, style::kInk);
    bonus->text->SetBold(true);
    return bonus;
}

// The contents object stays active, unlike the page, so it is what the book holds ready when the
// dialog is first switched on.
BookContents* BuildContents(GameObject* book, BookOfRecipesDialog* dialog) {
    GameObject* o = ui::Node(book, "Contents", {0, 0}, {940, 600});
    auto* contents = o->AddComponent<BookContents>();
    contents->dialog = dialog;
    contents->title = ui::Text(o, "Title", {-230, 236}, {400, 46}, "", 30, style::kInk);
    contents->title->SetBold(true);
    auto* list = o->AddComponent<BookContentsFinds>();
    list->content = contents;
    contents->finds = list;
    // Six entries on each page of the spread, two rows of three.
    const float xs[] = {-360, -230, -100, 100, 230, 360};
    // The first three xs belong to the left page and the last three to the right. Entry 4 has page
    // 0 and at 4, which gives x -230 in the lower row; entry 9 has page 1 and at 3, which gives x
    // 100 in the lower row. The table covers twelve entries, so raising kBookEntriesOnPage past 12
    // would read beyond it.
    for (int i = 0; i < kBookEntriesOnPage; ++i) {
        int page = i / 6, at = i % 6;
        Vec2 p{xs[page * 3 + at % 3], at < 3 ? 110.f : -70.f};
        list->finds.push_back(Entry(o, "Entry" + std::to_string(i), p, list));
    }
    auto* selector = o->AddComponent<BookContentsPageSelector>();
    selector->finds = list;
    list->pageSelector = selector;
    // The selector keeps the arrows as objects rather than buttons. Their handlers hold the raw
    // selector pointer, which lives on the arrows' own parent.
    selector->buttonLeft = style::IconButton(o, "ButtonLeft", {-380, -236}, {76, 76}, "UI/Book/ArrowLeft",
                                             [selector] { selector->Left(); })
                               ->gameObject();
    selector->buttonRight = style::IconButton(o, "ButtonRight", {380, -236}, {76, 76}, "UI/Book/ArrowRight",
                                              [selector] { selector->Right(); })
                                ->gameObject();
    return contents;
}

// Blocks on the left page are centred about x -230, those on the right about x 230. The page's
// bookmarks pointer isn't set here; BuildBookOfRecipes fills it in afterwards.
BookPage* BuildPage(GameObject* book, BookOfRecipesDialog* dialog, BookContentsFinds* list) {
    GameObject* o = ui::Node(book, "Page", {0, 0}, {940, 600});
    auto* page = o->AddComponent<BookPage>();
    page->dialog = dialog;

    // The left page: the kind itself.
    auto* main = o->AddComponent<BookPageFind>();
    page->findView = main;
    GameObject* nameBlock = ui::Node(o, "NameBlock", {-230, 222}, {400, 36});
    auto* name = nameBlock->AddComponent<BookPageRecipeName>();
    name->text = ui::Text(nameBlock, "Name", {0, 0}, {400, 36}, "", 30, style::kInk);
    name->text->SetBold(true);
    main->name = name;
    main->categoryName = ui::Text(o, "Category", {-230, 172}, {400, 30}, "", 20, kSoftInk);
    Icon(o, "ImageFrame", {-330, 70}, 168, "UI/Book/Entry");
    main->image = ui::Picture(o, "Image", {-330, 76}, {128, 128}, "");
    main->levelView = LevelView(o, {-150, 120}, 64);
    main->shortDescription = ui::Text(o, "ShortDescription", {-150, 36}, {190, 60}, "", 18, kSoftInk);
    main->description = ui::Text(o, "Description", {-230, -118}, {400, 200}, "", 19, style::kInk);
    style::IconButton(o, "ButtonBack", {-380, -236}, {76, 76}, "UI/Book/Back", [page] { page->BackToContents(); });

    // The right page: what makes it (or gathers it), what it makes, and its numbers.
    GameObject* recipeRoot = ui::Node(o, "Recipe", {230, 180}, {440, 160});
    auto* recipe = recipeRoot->AddComponent<BookPageFindRecipe>();
    page->recipeView = recipe;
    Icon(recipeRoot, "Icon", {-170, 0}, 64, "UI/Book/Recipe");
    // The one- and two-component layouts lie on the same spot and are both built in full, so
    // BookPageFindRecipe has only to choose which to show.
    recipe->components1 = ui::Node(recipeRoot, "One", {0, 0}, {440, 160});
    recipe->component = Entry(recipe->components1, "Component", {20, 0}, list);
    recipe->components2 = ui::Node(recipeRoot, "Two", {0, 0}, {440, 160});
    recipe->components.push_back(Entry(recipe->components2, "Component0", {-50, 0}, list));
    Icon(recipe->components2, "Plus", {40, 0}, 40, "UI/Book/Plus");
    recipe->components.push_back(Entry(recipe->components2, "Component1", {130, 0}, list));

    // Shares its position and size with the recipe block, since a kind is either made by a recipe
    // or gathered; the two are not meant to be seen together.
    GameObject* toolRoot = ui::Node(o, "Instrument", {230, 180}, {440, 160});
    auto* tool = toolRoot->AddComponent<BookPageFindInstrument>();
    page->instrument = tool;
    Icon(toolRoot, "Icon", {-170, 0}, 64, "UI/Book/Tool");
    tool->find = Entry(toolRoot, "Find", {20, 0}, list);
    tool->noInstrument = Icon(toolRoot, "NoInstrument", {20, 0}, 110, "UI/Book/NoTool")->gameObject();

    GameObject* usesRoot = ui::Node(o, "Uses", {230, -40}, {440, 260});
    auto* uses = usesRoot->AddComponent<BookPageFindBase>();
    page->baseView = uses;
    Icon(usesRoot, "Icon", {-170, 40}, 64, "UI/Book/Uses");
    // Fills two rows of three: slot 0 lands at (-60, 62) and slot 4 at (70, -90). A seventh slot
    // would fall on top of slot 3, as there are only two row heights.
    for (int i = 0; i < kBookUsesSlots; ++i)
        uses->components.push_back(Entry(usesRoot, "Use" + std::to_string(i), {-60.f + 130.f * (i % 3), i < 3 ? 62.f : -90.f}, list));

    GameObject* bonusRoot = ui::Node(o, "Bonuses", {230, -246}, {440, 56});
    auto* bonuses = bonusRoot->AddComponent<BookPageFindBonuses>();
    page->bonuses = bonuses;
    bonuses->bonusHealthView = Bonus(bonusRoot, "Health", {-165, 0}, "UI/Book/Health");
    bonuses->bonusDefenceView = Bonus(bonusRoot, "Defence", {-55, 0}, "UI/Book/Defence");
    bonuses->bonusAttackView = Bonus(bonusRoot, "Attack", {55, 0}, "UI/Book/Attack");
    bonuses->bonusPowerView = Bonus(bonusRoot, "Power", {165, 0}, "UI/Book/Power");
    // Only the contents are left on, so the two spreads don't overlap when the book is first
    // shown.
    o->SetActive(false);
    return page;
}

BookOfRecipesBookmarks* BuildBookmarks(GameObject* book, BookOfRecipesDialog* dialog) {
    GameObject* o = ui::Node(book, "Bookmarks", {0, 0}, {940, 600});
    auto* marks = o->AddComponent<BookOfRecipesBookmarks>();
    marks->dialog = dialog;
    // Eight tabs 110 apart run from -385 to 385, centred on the book. Adding a category means
    // changing the start or the step to keep them so.
    float x = -385;
    for (const Tab& tab : kTabs) {
        GameObject* slot = ui::Node(o, std::string("Bookmark") + std::to_string(static_cast<int>(tab.type)), {x, 318}, {98, 84});
        // The tab takes the taps; its picture moves up when it is the open one.
        Image* hit = ui::Picture(slot, "Hit", {0, 0}, {98, 84}, "", Color{1, 1, 1, 0});
        // The hit area is fully transparent and stays put while the picture moves, so the place to
        // tap is the same for an open and a closed tab.
        hit->raycastTarget = true;
        auto* mark = hit->gameObject()->AddComponent<Bookmark>();
        Image* image = ui::Picture(slot, "Image", {0, -10}, {98, 84}, "UI/Book/BookmarkOff");
        // The icon is a child of the tab's picture, so it moves along with it.
        Icon(image->gameObject(), "Icon", {0, 8}, 50, tab.icon);
        mark->findType = tab.type;
        mark->bookmarks = marks;
        mark->image = image;
        mark->imageTransform = image->gameObject();
        mark->spriteActive = "UI/Book/BookmarkOn";
        mark->spritePassive = "UI/Book/BookmarkOff";
        marks->bookmarks.push_back(mark);
        x += 110;
    }
    return marks;
}

// Lays a tree out smaller in place, positions, sizes and fonts alike, so its texts are rendered
// at their drawn size instead of being shrunk as pictures.
void Shrink(GameObject& root, float f) {
    // Local positions are relative to the parent, so scaling every one by the same factor keeps
    // the proportions at any depth. Font sizes are whole numbers and get rounded: at 0.86 a size
    // of 30 becomes 26 and 15 becomes 13.
    root.Visit([f](GameObject& o) {
        Vec3 p = o.localPosition();
        o.SetLocalPosition({p.x * f, p.y * f, p.z});
        if (auto* rect = o.GetComponent<RectTransform>()) rect->SetSize(rect->size * f);
        if (auto* label = o.GetComponent<Label>()) label->SetFontSize(static_cast<int>(std::lround(label->fontSize() * f)));
        return true;
    });
}

}  // namespace

BookOfRecipesDialog* BuildBookOfRecipes(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "BookOfRecipes", {0, 0}, {1280, 720});
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "UI/Menu/Background");
    auto* dialog = o->AddComponent<BookOfRecipesDialog>();
    // The tabs lie behind the book's edge, the pages over it. The book keeps clear of the HUD's
    // corner buttons.
    GameObject* book = ui::Node(o, "Book", {0, 36}, {940, 600});
    dialog->bookmarks = BuildBookmarks(book, dialog);
    Image* pages = ui::Picture(book, "Pages", {0, 0}, {940, 600}, "UI/Book/Pages");
    pages->raycastTarget = true;
    dialog->contents = BuildContents(book, dialog);
    // Needs the contents' list of finds, which the page's own entries point to.
    dialog->page = BuildPage(book, dialog, dialog->contents->finds);
    dialog->page->bookmarks = dialog->bookmarks;
    style::IconButton(book, "ButtonClose", {446, 276}, {84, 84}, "UI/Icons/Close", [dialog] { dialog->CloseDialog(); });
    // Has to follow the last piece added to the book, since anything added later would keep its
    // full size. The background is outside the book and isn't scaled.
    Shrink(*book, 0.86f);
    // Puts the book itself back at its intended height, which the scaling would otherwise turn
    // from 36 into 30.96.
    book->SetLocalPosition({0, 36, 0});
    o->SetActive(false);
    RecipeBookLink::Register(eng::Handle<IRecipeBook>(dialog, *dialog));
    return dialog;
}
