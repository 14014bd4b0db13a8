#pragma once
// The pictures of one enemy's figure, by name: its still picture and its frame sequences. Set
// on the enemy's template; the enemy views read them.
#include <string>
#include <vector>

#include "engine/object.h"

class EnemyLocalAssets : public eng::Component {
public:
    std::string mainSprite;
    std::vector<std::string> move;
    std::vector<std::string> die;
    std::vector<std::string> win;
    std::vector<std::string> range;

    const std::string& GetSprite() const { return mainSprite; }
    const std::vector<std::string>& GetMoveSprites() const { return move; }
    const std::vector<std::string>& GetDieSprites() const { return die; }
    const std::vector<std::string>& GetWinSprites() const { return win; }
    const std::vector<std::string>& GetRangeSprites() const { return range; }
};
