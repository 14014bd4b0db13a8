#pragma once
// The feature components of a find: one per feature record of its kind, each keeping that record.
#include <stdexcept>

#include "engine/object.h"
#include "items/FindFeatureRecords.h"

class Find;

class IFindFeature : public eng::Component {
public:
    void Initialize(Find* owner) { find = owner; }
    // Keeps the record; a record of another feature is a programming error.
    virtual void Setup(const sIFindFeature& record) = 0;

    Find* find = nullptr;
};

template <class Record>
class FindFeature : public IFindFeature {
public:
    void Setup(const sIFindFeature& record) override {
        structure = dynamic_cast<const Record*>(&record);
        if (!structure) throw std::logic_error("a find feature was given the record of another feature");
    }

    const Record* structure = nullptr;
};

class FindFeatureEat : public FindFeature<sFindEat> {};
class FindFeatureInstrument : public FindFeature<sFindInstrument> {};
class FindFeaturePotion : public FindFeature<sFindPotion> {};
class FindFeatureSeed : public FindFeature<sFindSeed> {};
class FindFeatureWeapon : public FindFeature<sFindWeapon> {};
class FindFeatureMod : public FindFeature<sFindMod> {};
