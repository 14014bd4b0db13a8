#pragma once
// The set-ups of the 34 levels. Each holds the switches its level starts with; the steps that
// place the level's finds, creatures, buildings and map events come with each level's story.
#include "campaign/ILevelSetup.h"

class Level1Setup : public ILevelSetup {
public:
    Level1Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = false;
        isAvButtonClock = false;
        resourcesProb = 50;
    }
};

class Level2Setup : public ILevelSetup {
public:
    Level2Setup() {
        isNeedToAutoOpenDialog = false;
        isAvButtonRecipes = false;
        isAvButtonClock = false;
        resourcesProb = 10;
    }
};

class Level3Setup : public ILevelSetup {
public:
    Level3Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = false;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level4Setup : public ILevelSetup {
public:
    Level4Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = false;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level5Setup : public ILevelSetup {
public:
    Level5Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level6Setup : public ILevelSetup {
public:
    Level6Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level7Setup : public ILevelSetup {
public:
    Level7Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level8Setup : public ILevelSetup {
public:
    Level8Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level9Setup : public ILevelSetup {
public:
    Level9Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level10Setup : public ILevelSetup {
public:
    Level10Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level11Setup : public ILevelSetup {
public:
    Level11Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level12Setup : public ILevelSetup {
public:
    Level12Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level13Setup : public ILevelSetup {
public:
    Level13Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 70;
    }
};

class Level14Setup : public ILevelSetup {
public:
    Level14Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level15Setup : public ILevelSetup {
public:
    Level15Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 10;
    }
};

class Level16Setup : public ILevelSetup {
public:
    Level16Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level17Setup : public ILevelSetup {
public:
    Level17Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level18Setup : public ILevelSetup {
public:
    Level18Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isQuestMission = true;
    }
};

class Level19Setup : public ILevelSetup {
public:
    Level19Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level20Setup : public ILevelSetup {
public:
    Level20Setup() {
        isNeedToAutoOpenDialog = false;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level21Setup : public ILevelSetup {
public:
    Level21Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvCounter = true;
    }
};

class Level22Setup : public ILevelSetup {
public:
    Level22Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvCounter = true;
    }
};

class Level23Setup : public ILevelSetup {
public:
    Level23Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 20;
    }
};

class Level24Setup : public ILevelSetup {
public:
    Level24Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level25Setup : public ILevelSetup {
public:
    Level25Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level26Setup : public ILevelSetup {
public:
    Level26Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};

class Level27Setup : public ILevelSetup {
public:
    Level27Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
    }
};

class Level28Setup : public ILevelSetup {
public:
    Level28Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
    }
};

class Level29Setup : public ILevelSetup {
public:
    Level29Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
    }
};

class Level30Setup : public ILevelSetup {
public:
    Level30Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
        enemyAttackBonus = 1;
        enemyHealthBonus = 1;
    }
};

class Level31Setup : public ILevelSetup {
public:
    Level31Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
        enemyAttackBonus = 1;
        enemyHealthBonus = 1;
    }
};

class Level32Setup : public ILevelSetup {
public:
    Level32Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isAvWeather = true;
        isAlltimeGoodWeather = true;
        isStormEnemies = true;
        enemyAttackBonus = 1;
        enemyHealthBonus = 1;
    }
};

class Level33Setup : public ILevelSetup {
public:
    Level33Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
        isNeedToShowTaskAfterDialog = false;
    }
};

class Level34Setup : public ILevelSetup {
public:
    Level34Setup() {
        isNeedToAutoOpenDialog = true;
        isAvButtonRecipes = true;
        isAvButtonClock = true;
        resourcesProb = 15;
    }
};
