#pragma once
// The recipe book screen's scene: the open book, its bookmarks, the contents and the detail page.
namespace eng {
class GameObject;
}
class BookOfRecipesDialog;

inline constexpr int kBookEntriesOnPage = 12;
// Slots of the uses block: the most recipes that share one component is five (the sapphire's).
inline constexpr int kBookUsesSlots = 6;

BookOfRecipesDialog* BuildBookOfRecipes(eng::GameObject* canvas);
