#pragma once
// The fixed record of one find kind and of one category. Records are built once with the item
// table and never change; the texts are looked up at each call so a language switch shows at once.
#include <string>
#include <utility>

#include "items/kinds/FindKinds.h"
#include "items/kinds/FindTypes.h"
#include "localisation/kinds/LocalStrings.h"
#include "units/kinds/ActionTypes.h"

class sFindType {
public:
    explicit sFindType(LocalStrings name_) : name(name_) {}

    // The text of `name` in the current language.
    std::string Name() const;

    const LocalStrings name;
};

class sFind {
public:
    sFind(FindKinds findKind_, FindTypes type_, bool isQuest_, int minLevel_, int cost_, int shelfNumber_,
          ActionTypes action_, std::string mainSprite_, LocalStrings lName_, LocalStrings lDescription_,
          LocalStrings lShortDescription_)
        : findKind(findKind_),
          type(type_),
          minLevel(minLevel_),
          cost(cost_),
          action(action_),
          mainSprite(std::move(mainSprite_)),
          isQuest(isQuest_),
          shelfNumber(shelfNumber_),
          lName(lName_),
          lDescription(lDescription_),
          lShortDescription(lShortDescription_) {}

    // The texts of the three keys in the current language.
    std::string fName() const;
    std::string fDescription() const;
    std::string shortDescription() const;

    const FindKinds findKind;
    const FindTypes type;
    // The 0-based campaign level from which the kind is listed in the recipe book and may be crafted.
    const int minLevel;
    // Trade value: the market weighs a set of finds by the sum of their costs.
    const int cost;
    // What a Vorlin needs to pick the find up from a sector.
    const ActionTypes action;
    // Picture name; empty for `None`.
    const std::string mainSprite;
    // Never dropped, never sold, kept in the bag of a Vorlin that dies.
    const bool isQuest;
    // 7 to 14 for the special finds of the magic shelf.
    const int shelfNumber;
    const LocalStrings lName;
    const LocalStrings lDescription;
    const LocalStrings lShortDescription;

    static constexpr int kNoShelf = -10;
};
