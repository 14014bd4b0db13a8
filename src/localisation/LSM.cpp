/*
 * Forwards each lookup to the language manager and returns the text by value, or NOT_TRANSLATED
 * while there is no manager to ask.
 */
#include "localisation/LSM.h"

#include "localisation/LangManager.h"

std::string LSM::S(LocalStrings key) { return LangManager::Instance ? LangManager::Instance->S(key) : ILangDoc::NOT_TRANSLATED; }

std::string LSM::S(std::string_view name) {
    return LangManager::Instance ? LangManager::Instance->S(name) : ILangDoc::NOT_TRANSLATED;
}

std::string LSMTQ::S(TQLocalStrings key) {
    return LangManager::Instance ? LangManager::Instance->S(key) : ILangDoc::NOT_TRANSLATED;
}
