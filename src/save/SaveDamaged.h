#pragma once
// A saved game that cannot be read: unreadable file, bad Base64, wrong key or padding,
// malformed XML or a value out of range. The text says what was wrong.
#include <stdexcept>

class SaveDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
