#include "units/TrollsFactory.h"

#include "units/TrollDictionary.h"

namespace {
// A new record's steps, capped by the steps per turn when it is applied.
constexpr int kStartSteps = 5;
}  // namespace

lTroll TrollsFactory::CreateNewTroll(TrollTypes kind) {
    const sTrollSettings& row = TrollDictionary::Shared().GetTrollSettings(kind);
    lTroll t;
    t.level = 0;
    t.trollType = static_cast<int>(kind);
    t.health = row.health.empty() ? 0 : row.health.front();
    t.power = kStartSteps;
    t.isWeb = false;
    t.isPoison = false;
    t.trollName = row.Name();
    return t;
}
