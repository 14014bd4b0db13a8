/*
 * Looks up each label's text by its key name through LSM, so running it again replaces the
 * previous language's text.
 */
#include "localisation/LangManagerViewLocalizator.h"

#include "engine/ui.h"
#include "localisation/LSM.h"

void LangManagerViewLocalizator::LocalizeViews() {
    for (const auto& parent : parents) {
        // An empty handle is skipped, so the parents after it are still localised.
        if (!parent) continue;
        for (eng::Label* label : parent->GetComponentsInChildren<eng::Label>()) {
            if (!label->localisationKey.empty()) label->SetText(LSM::S(label->localisationKey));
        }
    }
}
