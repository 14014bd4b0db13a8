#pragma once
// Builds find objects from the find template.
#include <string>

#include "engine/object.h"
#include "items/kinds/FindKinds.h"
#include "items/screens/ItemTemplates.h"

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
