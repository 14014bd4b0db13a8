#pragma once
// Fills the scene's fixed texts: every label below `parents` (inactive ones too) that carries a key
// name in `localisationKey` gets that key's text in the chosen language. A window built from a
// template runs its own localiser once built; a language switch runs every localiser in the scene.
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"

class LangManagerViewLocalizator : public eng::Component {
public:
    void LocalizeViews();

    std::vector<eng::Handle<eng::GameObject>> parents;
};
