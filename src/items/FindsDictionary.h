#pragma once
// The item table: the record of every find kind, the category records and the six feature tables,
// with the queries every subsystem uses. Built once at start-up; read-only afterwards. Every
// table walks in the order its rows were added, which the first-match queries rely on.
#include <vector>

#include "engine/object.h"
#include "items/FindFeatureRecords.h"
#include "items/kinds/FindKinds.h"
#include "items/FindRecords.h"
#include "items/kinds/FindTypes.h"
#include "items/OrderedMap.h"
#include "units/kinds/ActionTypes.h"

class FindsAssets;

class FindsDictionary : public eng::Component {
public:
    // Builds the tables, taking each kind's picture from `assets`. Only the first call builds:
    // finds keep pointers to the records.
    void Initialize(const FindsAssets& assets);
    bool IsBuilt() const { return !mapFinds_.empty(); }

    // A record, or nullptr when the kind (category) has no row or lacks the feature.
    const sFind* GetSFind(FindKinds kind) const { return mapFinds_.Get(kind); }
    const sFindType* GetSType(FindTypes findType) const { return findTypes_.Get(findType); }
    const sFindEat* GetSFindEat(FindKinds kind) const { return mapFindsEat_.Get(kind); }
    const sFindInstrument* GetSFindInstrument(FindKinds kind) const { return mapFindsInstruments_.Get(kind); }
    const sFindPotion* GetSFindPotion(FindKinds kind) const { return mapFindsPotions_.Get(kind); }
    const sFindSeed* GetSFindSeed(FindKinds kind) const { return mapFindsSeeds_.Get(kind); }
    const sFindMod* GetSFindMod(FindKinds kind) const { return mapFindsMods_.Get(kind); }
    const sFindWeapon* GetSFindWeapon(FindKinds kind) const { return mapFindsWeapons_.Get(kind); }

    // The kinds, in table order, of the category (`NONE`: any) with `minLevel` at most `requLevel`;
    // the rows of category `NONE` are never listed.
    std::vector<FindKinds> GetFindKinds(FindTypes findType, int requLevel) const;
    // The kinds, in table order, that are picked up with `action`.
    std::vector<FindKinds> GetResourcesForInstrument(ActionTypes action) const;
    // The first instrument, in the instrument table's order, that enables `action`; `None` if none.
    FindKinds GetInstrumentForAction(ActionTypes action) const;

    // The tables themselves, for callers that walk them.
    const OrderedMap<FindTypes, sFindType>& findTypes() const { return findTypes_; }
    const OrderedMap<FindKinds, sFind>& mapFinds() const { return mapFinds_; }
    const OrderedMap<FindKinds, sFindEat>& mapFindsEat() const { return mapFindsEat_; }
    const OrderedMap<FindKinds, sFindSeed>& mapFindsSeeds() const { return mapFindsSeeds_; }
    const OrderedMap<FindKinds, sFindWeapon>& mapFindsWeapons() const { return mapFindsWeapons_; }
    const OrderedMap<FindKinds, sFindPotion>& mapFindsPotions() const { return mapFindsPotions_; }
    const OrderedMap<FindKinds, sFindInstrument>& mapFindsInstruments() const { return mapFindsInstruments_; }
    const OrderedMap<FindKinds, sFindMod>& mapFindsMods() const { return mapFindsMods_; }

private:
    void AddTypes();
    void AddFinds(const FindsAssets& assets);
    void AddFoods();
    void AddInstruments();
    void AddPotions();
    void AddSeeds();
    void AddWeapons();
    void AddMods();

    OrderedMap<FindTypes, sFindType> findTypes_;
    OrderedMap<FindKinds, sFind> mapFinds_;
    OrderedMap<FindKinds, sFindEat> mapFindsEat_;
    OrderedMap<FindKinds, sFindSeed> mapFindsSeeds_;
    OrderedMap<FindKinds, sFindWeapon> mapFindsWeapons_;
    OrderedMap<FindKinds, sFindPotion> mapFindsPotions_;
    OrderedMap<FindKinds, sFindInstrument> mapFindsInstruments_;
    OrderedMap<FindKinds, sFindMod> mapFindsMods_;
};
