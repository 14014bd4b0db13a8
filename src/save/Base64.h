#pragma once
// Base64 with the standard alphabet and "=" padding, no line breaks.
#include <string>
#include <string_view>

std::string EncodeBase64(std::string_view bytes);

// Throws SaveDamaged on a character outside the alphabet, misplaced padding or a length that is
// not a multiple of 4.
std::string DecodeBase64(std::string_view text);
