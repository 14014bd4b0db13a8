#pragma once
// What lies on a sector: a find kind, the map-event marker, or `None`.
#include "items/kinds/FindKinds.h"
#include "save/lSector.h"

class Sector;

class SectorResource {
public:
    FindKinds findKind = FindKinds::None;
    Sector* sector = nullptr;

    // Without a redraw.
    void SetFindKind(FindKinds kind) { findKind = kind; }
    bool IsMapEvent() const { return findKind == FindKinds::Question; }
    void ClearEvent() { findKind = FindKinds::None; }
    void Collect() { findKind = FindKinds::None; }
    bool IsEmtpy() const { return findKind == FindKinds::None; }
    void Setup(const lSector& record) { findKind = static_cast<FindKinds>(record.findKind); }
};
