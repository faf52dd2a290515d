// The player's VIP level, computed from campaign progress against the VIP table.
#pragma once

#include <memory>

#include "home/vip/vip_collection.hpp"

namespace KZV::App::VIP {

// The process-wide holder of the VIP table.
class VIPManager {
 public:
  static constexpr int kLevels = 5;

  // The manager, created (and its table loaded) on first use.
  static VIPManager& Instance();
  // A fresh manager in place of any earlier one; the boot scene calls it.
  static void OnInitialized();
  // Forgets the manager (tests, and a table that must be read again).
  static void Reset();

  VipCollection VipContainer;
  int VipIndex_FromCache = 0;

  // Loads the table again.
  void Init();
  // Computes the level now and keeps it in `VipIndex_FromCache`.
  int VipIndex();
  // The level 0 to 5 without keeping it: the highest row whose requirement is met.
  int GetVip() const;
  // index + 1 when row `index`'s requirement is met, else 0 (also for an index outside the table).
  int GetVipElement(int index) const;
  // The row of a level 1 to 5, or null outside the table.
  const Vip* Row(int level) const;
  // The last finished campaign level.
  static int iLastLevel();

 private:
  static inline std::unique_ptr<VIPManager> instance;
};

}  // namespace KZV::App::VIP
