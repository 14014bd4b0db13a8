#pragma once
// The records of the text-table export: one language's text for every game key, in key order.
#include <memory>
#include <string>
#include <vector>

#include "localisation/kinds/Locals.h"

// One key: its name and its text.
class lLocalValue {
public:
    lLocalValue() = default;
    lLocalValue(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}

    std::string key;
    std::string value;
};

class lLocalContainer {
public:
    // One entry per LocalStrings value; entry n is key number n, with the text the lookup gives in
    // `local` (so "N_T" for a key without a text in either table).
    void Setup(Locals local);

    std::vector<lLocalValue> values;
};

class lLocalDict {
public:
    void Setup(Locals local);

    std::string lang;  // "Rus" or "Eng"
    std::unique_ptr<lLocalContainer> container;
};
