#pragma once
// One language's text table: a text for each key that has one in that language, for the game's
// keys and for the text quest's. Built complete by a derived table's constructor, then read-only.
#include <string>

#include "localisation/kinds/LocalStrings.h"
#include "localisation/TextDictionary.h"

class ILangDoc {
public:
    // What a lookup gives for a key with no text.
    static const std::string NOT_TRANSLATED;

    ILangDoc() = default;
    ILangDoc(const ILangDoc&) = delete;
    ILangDoc& operator=(const ILangDoc&) = delete;
    virtual ~ILangDoc() = default;

    // The table's text for the key, else NOT_TRANSLATED.
    const std::string& GetString(LocalStrings key) const;
    const std::string& GetString(TQLocalStrings key) const;

    const TextDictionary<LocalStrings, kLocalStringsCount>& Dictionary() const { return dictionary; }
    const TextDictionary<TQLocalStrings, kTQLocalStringsCount>& DictionaryQuests() const { return dictionaryQuests; }

protected:
    void Add(LocalStrings key, std::string text) { dictionary.Add(key, std::move(text)); }
    void Add(TQLocalStrings key, std::string text) { dictionaryQuests.Add(key, std::move(text)); }

    TextDictionary<LocalStrings, kLocalStringsCount> dictionary;
    TextDictionary<TQLocalStrings, kTQLocalStringsCount> dictionaryQuests;
};
