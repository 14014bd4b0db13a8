#pragma once
// The game's entry points for texts: the text of a key in the language chosen now, falling back to
// the Russian text, then to "N_T". Without a language manager every lookup gives "N_T".
#include <string>
#include <string_view>

#include "localisation/kinds/LocalStrings.h"

class LSM {
public:
    static std::string S(LocalStrings key);
    // By key name, as scene views and records hold keys; a text that names no key gives "N_T".
    static std::string S(std::string_view name);
};

class LSMTQ {
public:
    static std::string S(TQLocalStrings key);
};
