#include "campaign/CampaignPlayer.h"

namespace test {

void PlayLevels28To34(CampaignPlayer&, int level) { GTEST_FAIL() << "no play for level " << level << " yet"; }

}  // namespace test
