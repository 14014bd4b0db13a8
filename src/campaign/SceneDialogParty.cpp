/*
 * Turns a speaker kind into its localised name: the dictionary maps each listed kind to a party
 * holding a text key, and Name() looks that key up on every call, so the party itself keeps no
 * translated text.
 */
#include "campaign/SceneDialogParty.h"

#include "localisation/LSM.h"

std::string SceneDialogParty::Name() const { return LSM::S(name); }

SceneDialogPartyDictionary::SceneDialogPartyDictionary() {
    using K = SceneDialogPartyKinds;
    using L = LocalStrings;
    const std::pair<K, L> rows[] = {
        {K::Finder, L::VORLIN_FINDER_NAME},
        {K::Scout, L::VORLIN_SCOUT_NAME},
        {K::Warrior, L::VORLIN_WARRIOR_NAME},
        {K::Wizard, L::VORLIN_WIZARD_NAME},
        {K::Trader, L::VORLIN_TRADER_NAME},
        {K::Princess, L::VORLIN_PRINCESS_NAME},
        {K::Winterella, L::VORLIN_WINTERELLA_NAME},
        {K::PeasantMale, L::VORLIN_PEASANT_MALE_NAME},
        {K::PeasantFemale, L::VORLIN_PEASANT_FEMALE_NAME},
        {K::WizardEvil, L::VORLIN_WIZARD_EVIL_NAME},
        // The dead witch keeps her name.
        {K::WinterellaDead, L::VORLIN_WINTERELLA_NAME},
    };
    for (const auto& [kind, name] : rows) dictionary.emplace(kind, SceneDialogParty(name, kind));
}

const SceneDialogParty* SceneDialogPartyDictionary::GetParty(SceneDialogPartyKinds kind) const {
    auto it = dictionary.find(kind);
    // The pointer refers to the map's own element, so it is valid only while the dictionary lives
    // and keeps that entry.
    return it == dictionary.end() ? nullptr : &it->second;
}
