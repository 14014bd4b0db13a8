#include "campaign/CampaignPlayer.h"

namespace test {

void PlayLevels10To19(CampaignPlayer&, int level) { GTEST_FAIL() << "no play for level " << level << " yet"; }

}  // namespace test
