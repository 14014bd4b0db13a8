/*
 * Both GetString overloads run through one template, so game keys and quest keys follow the same
 * path from the chosen table to the base one.
 */
#include "localisation/LanguageProvider.h"

template <class Key>
const std::string& LanguageProvider::Lookup(Key key) const {
    // With no chosen table set, the lookup goes straight to the base.
    if (langDoc) {
        const std::string& text = langDoc->GetString(key);
        if (text != ILangDoc::NOT_TRANSLATED) return text;
    }
    return langBase ? langBase->GetString(key) : ILangDoc::NOT_TRANSLATED;
}

const std::string& LanguageProvider::GetString(LocalStrings key) const { return Lookup(key); }
const std::string& LanguageProvider::GetString(TQLocalStrings key) const { return Lookup(key); }
