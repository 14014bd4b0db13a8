#pragma once
// The language manager: builds both text tables once, chooses the language from the device's at
// every start (the choice is never stored), switches it on request for the rest of the run, and
// answers every text lookup.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "frame/base/IManager.h"
#include "localisation/ILangDoc.h"
#include "localisation/LanguageProvider.h"
#include "localisation/LangManagerViewLocalizator.h"
#include "localisation/kinds/LocalStrings.h"
#include "localisation/kinds/Locals.h"
#include "localisation/LocalsLoadProcessor.h"

class LangManager : public ManagerInstance<LangManager> {
public:
    static LangManager* I() { return Instance; }

    // Builds the Russian table, then the English one, and chooses the device's language.
    void Initialize() override;

    // Makes `local` the language of every lookup and refreshes the scene's texts.
    void ChoseLocal(Locals local);
    // Russian on a Russian device, English on any other.
    void ChoseLocalByDefault();
    void SelectEng() { ChoseLocal(Locals::Eng); }

    // The text in the chosen language, else the Russian text, else "N_T".
    std::string S(LocalStrings key) const;
    std::string S(TQLocalStrings key) const;
    // The text of the key with that exact name; "N_T" when the name is no key's.
    std::string S(std::string_view name) const;
    // As S(key), but as if `local` were chosen; the choice itself does not change.
    std::string StringIn(Locals local, LocalStrings key) const;

    // Development aids; the game calls neither. Writes `local`'s texts of every game key to the
    // data folder's file `fileName`; true when written.
    bool SaveToFile(Locals local, const std::string& fileName) const;
    // Logs every key with a Russian text but no English one: its name, " RUS: ", the Russian text.
    void CheckTranslation() const;

    // Refreshes the scene's screens and HUD at every switch (set in the scene).
    eng::Handle<LangManagerViewLocalizator> viewLocalizator;
    // Runs after every switch, once the views are refreshed: the open text quest redraws its page
    // through it. Empty until that screen exists.
    std::function<void()> onLocalChanged;

    Locals local = Locals::Eng;
    std::unique_ptr<LanguageProvider> languageProvider;
    LocalsLoadProcessor localsLoadProcessor;
    std::unique_ptr<ILangDoc> langRus;
    std::unique_ptr<ILangDoc> langEng;

private:
    // Key names already reported as unknown.
    mutable std::set<std::string> reportedUnknownNames_;

    const ILangDoc* TableOf(Locals l) const { return l == Locals::Rus ? langRus.get() : langEng.get(); }
    void LocalizeOpenViews();
};
