#pragma once
// The two languages of the game.
#include <string_view>

enum class Locals : int { Rus = 0, Eng = 1 };

// "Rus" or "Eng", as the text-table export labels its file.
constexpr std::string_view LocalsName(Locals local) { return local == Locals::Rus ? "Rus" : "Eng"; }
