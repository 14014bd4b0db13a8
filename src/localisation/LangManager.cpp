#include "localisation/LangManager.h"

#include "engine/engine.h"
#include "engine/graphics.h"
#include "engine/guard.h"
#include "engine/log.h"
#include "localisation/LangEng.h"
#include "localisation/LangRus.h"
#include "localisation/LocalDict.h"

void LangManager::Initialize() {
    BecomeInstance();
    languageProvider = std::make_unique<LanguageProvider>();
    langRus = std::make_unique<LangRus>();
    langEng = std::make_unique<LangEng>();
    languageProvider->SetupBase(langRus.get());
    ChoseLocalByDefault();
    isloaded = true;
}

void LangManager::ChoseLocalByDefault() {
    bool russian = eng::Engine::HasCurrent() && eng::Engine::Current().platform().SystemLanguage() == "ru";
    ChoseLocal(russian ? Locals::Rus : Locals::Eng);
}

void LangManager::ChoseLocal(Locals l) {
    local = l;
    if (languageProvider) languageProvider->Setup(TableOf(local));
    LocalizeOpenViews();
    if (onLocalChanged) eng::Guard("redrawing the text quest after a language switch", onLocalChanged);
    // Text pictures are cached by their text; the old language's are of no use any more. Nothing
    // else needs releasing: the tables live for the whole run.
    if (eng::Engine::HasCurrent()) eng::Engine::Current().graphics().ClearTextCache();
}

// The scene's screens and HUD first, then every window that is open with a localiser of its own.
void LangManager::LocalizeOpenViews() {
    LangManagerViewLocalizator* own = viewLocalizator.get();
    if (own) own->LocalizeViews();
    if (!eng::Engine::HasCurrent()) return;
    for (auto* localizer : eng::Engine::Current().scene().root().GetComponentsInChildren<LangManagerViewLocalizator>()) {
        if (localizer != own) localizer->LocalizeViews();
    }
}

std::string LangManager::S(LocalStrings key) const {
    return languageProvider ? languageProvider->GetString(key) : ILangDoc::NOT_TRANSLATED;
}

std::string LangManager::S(TQLocalStrings key) const {
    return languageProvider ? languageProvider->GetString(key) : ILangDoc::NOT_TRANSLATED;
}

std::string LangManager::S(std::string_view name) const {
    auto key = ParseLocalStrings(name);
    if (key) return S(*key);
    // A misspelt name on a view or building would otherwise only show as "N_T" on screen; each
    // name is reported once, since views are localised again at every switch.
    if (reportedUnknownNames_.insert(std::string(name)).second)
        eng::Log::Warning("no text key named '" + std::string(name) + "'");
    return ILangDoc::NOT_TRANSLATED;
}

std::string LangManager::StringIn(Locals l, LocalStrings key) const {
    LanguageProvider provider;
    provider.Setup(TableOf(l));
    provider.SetupBase(langRus.get());
    return provider.GetString(key);
}

bool LangManager::SaveToFile(Locals l, const std::string& fileName) const {
    lLocalDict dict;
    dict.Setup(l);
    return localsLoadProcessor.Save(dict, fileName);
}

void LangManager::CheckTranslation() const {
    if (!langRus || !langEng) return;
    auto check = [&](auto key) {
        if (langEng->GetString(key) == ILangDoc::NOT_TRANSLATED && langRus->GetString(key) != ILangDoc::NOT_TRANSLATED)
            eng::Log::Debug(std::string(KeyName(key)) + " RUS: " + langRus->GetString(key));
    };
    for (int i = 0; i < kLocalStringsCount; ++i) check(static_cast<LocalStrings>(i));
    for (int i = 0; i < kTQLocalStringsCount; ++i) check(static_cast<TQLocalStrings>(i));
}
