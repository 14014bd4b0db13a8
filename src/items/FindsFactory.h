#pragma once
// Builds find objects from the find template.
#include <string>

#include "engine/object.h"
#include "items/kinds/FindKinds.h"

// The template a find is made from: its picture, its drag handler and the Find itself, with no
// feature yet. The items' screens register the maker under this name at start-up.
inline constexpr const char* kFindTemplate = "Finds/Find";

class Find;
class FindsDictionary;

class FindsFactory : public eng::Component {
public:
    // A new, unparented find of the kind with exactly the features its kind has. A number that
    // names no kind, or a missing template, is an error (thrown), and no object is left behind.
    Find* CreateFind(FindKinds kind, const FindsDictionary& dictionary) const;

    // The template the finds are made from.
    std::string findProto = kFindTemplate;
};
