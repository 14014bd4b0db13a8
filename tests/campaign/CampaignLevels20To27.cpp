#include "campaign/CampaignPlayer.h"

namespace test {

void PlayLevels20To27(CampaignPlayer&, int level) { GTEST_FAIL() << "no play for level " << level << " yet"; }

}  // namespace test
