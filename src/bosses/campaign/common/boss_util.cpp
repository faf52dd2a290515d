/*
 * Lets only difficulties 0 to 2 through to RemoteConfigWrapper, which does the cut, and returns
 * its result as it is.
 */
#include "bosses/campaign/common/boss_util.hpp"

#include "foundation/services/config/remote_config_wrapper.hpp"

namespace sw {

int BossUtil::adjustHealthGun(int originalHealth, int selectedLvl, int campaign) {
  if (campaign < 0 || campaign > 2) return originalHealth;  // no key is read
  return RemoteConfigWrapper::ApplyBossHealthCut(originalHealth, selectedLvl, campaign);
}

}  // namespace sw
