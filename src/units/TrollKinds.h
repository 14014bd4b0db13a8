/*
 * Gives each Vorlin kind a class that passes its own TrollTypes value to ITroll and supplies its
 * names; other behaviour comes from the base, apart from the Finder's usable bag size.
 */
#pragma once
// The four Vorlin kinds. `Wizard` has no unit.
#include "units/ITroll.h"

// IsFull and GetFindsCount look at no more cells than GetInvAvSize returns, which here is the
// row's bagSize of 12.
class Finder : public ITroll {
public:
    Finder() : ITroll(TrollTypes::FINDER) {}
    std::string GetName() const override;
    std::string GetName_A() const override;
    std::string GetName_D() const override;
    std::string GetName_G() const override;
    // Both pages of the Finder's bag are always usable.
    int GetInvAvSize() const override { return GetSettings().bagSize; }
};

class Warrior : public ITroll {
public:
    Warrior() : ITroll(TrollTypes::WARRIOR) {}
    std::string GetName() const override;
    std::string GetName_A() const override;
    std::string GetName_D() const override;
    std::string GetName_G() const override;
};

class Scout : public ITroll {
public:
    Scout() : ITroll(TrollTypes::SCOUT) {}
    std::string GetName() const override;
    std::string GetName_A() const override;
    std::string GetName_D() const override;
    std::string GetName_G() const override;
};

class Princess : public ITroll {
public:
    Princess() : ITroll(TrollTypes::PRINCESS) {}
    std::string GetName() const override;
    std::string GetName_A() const override;
    std::string GetName_D() const override;
    std::string GetName_G() const override;
};

// Not derived from ITroll, so it cannot be used where a Vorlin is expected.
class Wizard {};
