/*
 * Builds an export record for one language by walking the key numbers and asking the language
 * manager for each text.
 */
#include "localisation/LocalDict.h"

#include "localisation/LangManager.h"

void lLocalContainer::Setup(Locals local) {
    // Clearing first keeps position equal to key number when Setup runs again.
    values.clear();
    values.reserve(kLocalStringsCount);
    for (int i = 0; i < kLocalStringsCount; ++i) {
        auto key = static_cast<LocalStrings>(i);
        values.emplace_back(std::string(KeyName(key)),
                            LangManager::Instance ? LangManager::Instance->StringIn(local, key) : ILangDoc::NOT_TRANSLATED);
    }
}

void lLocalDict::Setup(Locals local) {
    lang = std::string(LocalsName(local));
    container = std::make_unique<lLocalContainer>();
    container->Setup(local);
}
