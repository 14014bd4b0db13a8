#pragma once
// Letter case of shown texts. A tool's name stands in lower case inside a sentence, in either
// language, so the change has to know Cyrillic as well as Latin letters.
#include <string>
#include <string_view>

// The text with its Latin and Cyrillic capitals made small; every other character, and any byte
// that is not well-formed UTF-8, stays as it is.
std::string LowerCase(std::string_view text);
