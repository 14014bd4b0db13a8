/*
 * Looks a key up in the dictionary of its own kind and answers with NOT_TRANSLATED when no text is
 * found.
 */
#include "localisation/ILangDoc.h"

const std::string ILangDoc::NOT_TRANSLATED = "N_T";

const std::string& ILangDoc::GetString(LocalStrings key) const {
    const std::string* text = dictionary.Find(key);
    return text ? *text : NOT_TRANSLATED;
}

const std::string& ILangDoc::GetString(TQLocalStrings key) const {
    const std::string* text = dictionaryQuests.Find(key);
    return text ? *text : NOT_TRANSLATED;
}
