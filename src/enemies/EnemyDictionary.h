#pragma once
// The two kind tables, keyed by the enemy kind (a den by the kind it is known as). Built once
// at start-up and never changed; only looked up by kind.
#include <unordered_map>

#include "engine/object.h"
#include "enemies/sEnemy.h"

class EnemyDictionary : public eng::Component {
public:
    std::unordered_map<EnemyKinds, sEnemy> dictioanaryEnemies;
    std::unordered_map<EnemyKinds, sDen> dictioanaryDens;

    // Not used by the game: the builder builds both tables itself.
    void Initialize();
    // Each builds its table afresh.
    void InitializeDictionaryEnemies();
    void InitializeDictionaryDens();

    // A kind without a row (`None`, a den kind outside the table) throws std::out_of_range.
    const sEnemy& GetEnemyStructure(EnemyKinds kind) const { return dictioanaryEnemies.at(kind); }
    const sDen& GetDenStructure(EnemyKinds kind) const { return dictioanaryDens.at(kind); }
    bool HasEnemy(EnemyKinds kind) const { return dictioanaryEnemies.count(kind) != 0; }
    bool HasDen(EnemyKinds kind) const { return dictioanaryDens.count(kind) != 0; }
};
