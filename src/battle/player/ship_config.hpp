// Unit prices of upgrades by rank, read by the hangar when it prices upgrades and up-ranks.
#pragma once

namespace sw::KZV::Constant {

// Main ships: gold and gems per upgrade level of each rank.
struct SuperShipConfig {
  static constexpr int UPGRADE_UNIT_RANK_B_GOLDS = 36000, UPGRADE_UNIT_RANK_B_GEMS = 450;
  static constexpr int UPGRADE_UNIT_RANK_A_GOLDS = 40500, UPGRADE_UNIT_RANK_A_GEMS = 540;
  static constexpr int UPGRADE_UNIT_RANK_S_GOLDS = 54000, UPGRADE_UNIT_RANK_S_GEMS = 720;
};

// Tiny ships: gold and gems per upgrade level of each rank.
struct TinyshipConfig {
  static constexpr int UPGRADE_UNIT_RANK_B_GOLDS = 24300, UPGRADE_UNIT_RANK_B_GEMS = 225;
  static constexpr int UPGRADE_UNIT_RANK_A_GOLDS = 27000, UPGRADE_UNIT_RANK_A_GEMS = 270;
};

}  // namespace sw::KZV::Constant
