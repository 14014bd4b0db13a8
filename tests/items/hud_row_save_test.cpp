// A saved HUD row of finds with a kind that does not exist is a damaged file.
#include <gtest/gtest.h>

#include "../save/SaveTestSupport.h"
#include "save/SaveDamaged.h"
#include "save/SaveValidation.h"

namespace {

TEST(HudRowSave, AnUnknownKindIsRefusedAndEveryKnownOneAccepted) {
    for (int kind : {78, 87, 200, -2}) {
        lGameState state = savetest::MakeFullGameState();
        state.villageCells->inventory[3] = kind;
        EXPECT_THROW(ValidateLoadedGameState(state), SaveDamaged) << kind;
    }
    lGameState state = savetest::MakeFullGameState();
    state.villageCells->inventory[3] = static_cast<int>(FindKinds::RangerCoat);
    state.villageCells->inventory[4] = static_cast<int>(FindKinds::None);
    EXPECT_NO_THROW(ValidateLoadedGameState(state));
}

}  // namespace
