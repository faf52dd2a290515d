// The campaign's cut of a boss's starting health, chosen by level and difficulty from the remote settings.
#pragma once

namespace sw {

// Lowers a boss's or boss part's starting health by the remote percentage of its level and difficulty.
class BossUtil {
 public:
  // `originalHealth` less the cut of campaign level `selectedLvl` (1-based) on difficulty `campaign`
  // (0 normal, 1 hard, 2 crazy). Any other difficulty, or a cut outside 0 to 99 %, leaves it unchanged. The
  // product is taken in 64 bits, so healths above 21 million are cut rather than wrapped.
  static int adjustHealthGun(int originalHealth, int selectedLvl, int campaign);
};

}  // namespace sw
