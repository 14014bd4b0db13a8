#pragma once
// Answers a lookup from the chosen table, falling back to the base (Russian) table for a key the
// chosen one has no text for. Neither table is owned here.
#include <string>

#include "localisation/ILangDoc.h"

class LanguageProvider {
public:
    void Setup(const ILangDoc* table) { langDoc = table; }
    void SetupBase(const ILangDoc* table) { langBase = table; }

    // The chosen table's text; when that is "N_T" (missing, or literally that text), the base
    // table's, which may be "N_T" as well.
    const std::string& GetString(LocalStrings key) const;
    const std::string& GetString(TQLocalStrings key) const;

private:
    const ILangDoc* langDoc = nullptr;
    const ILangDoc* langBase = nullptr;

    template <class Key>
    const std::string& Lookup(Key key) const;
};
