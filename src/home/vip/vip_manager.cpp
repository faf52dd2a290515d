/*
 * Keeps one VIP table for the process and works the level out from the last finished campaign
 * level at each call, so new progress counts at once. Battle and loading code reach it through
 * callbacks installed during static initialisation; the table itself is loaded on first use or
 * when the loading link asks for a fresh manager.
 */
#include "home/vip/vip_manager.hpp"

#include "battle/flow/end_game_links.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/loading/loading_links.hpp"
#include "foundation/state/static_funtion.hpp"

namespace KZV::App::VIP {

using namespace sw;

namespace {

// The battle and the loading scenes ask for the level through their links.
[[maybe_unused]] const bool kBound = [] {
  EndGameLinks::vipIndex = [] { return VIPManager::Instance().VipIndex(); };
  EndGameLinks::vipDoublesGold = [](int vip) {
    const Vip* row = VIPManager::Instance().Row(vip);
    return row && row->rewards.autoDoubleReward.Gold;
  };
  PlayerLinks::vipIndex = [] { return VIPManager::Instance().VipIndex(); };
  LoadingLinks::initVip = [] { VIPManager::OnInitialized(); };
  return true;
}();

}  // namespace

VIPManager& VIPManager::Instance() {
  if (!instance) {
    auto made = std::make_unique<VIPManager>();
    made->Init();
    // Stored after Init has succeeded, so a load that throws leaves no half-made manager and the
    // next call tries again.
    instance = std::move(made);
  }
  return *instance;
}

void VIPManager::OnInitialized() {
  auto made = std::make_unique<VIPManager>();
  made->Init();
  // Destroys the earlier manager, so references from Instance() and rows from Row() must not be
  // kept across this call.
  instance = std::move(made);
}

void VIPManager::Reset() { instance.reset(); }

void VIPManager::Init() { VipContainer = VipCollection::Load(); }

int VIPManager::iLastLevel() { return StaticFuntion::getLastLevelDone(); }

int VIPManager::GetVip() const {
  int last = iLastLevel();
  const auto& rows = VipContainer.m_vips;
  // Searches from the top, so the highest met row wins. With requirements 10, 20 and 30 and last
  // level 25, row 1 matches and the level is 2.
  for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    if (last >= rows[static_cast<size_t>(i)].requires_.RequireLevel) return i + 1;
  return 0;
}

int VIPManager::VipIndex() { return VipIndex_FromCache = GetVip(); }

int VIPManager::GetVipElement(int index) const {
  const auto& rows = VipContainer.m_vips;
  if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
  return iLastLevel() >= rows[static_cast<size_t>(index)].requires_.RequireLevel ? index + 1 : 0;
}

const Vip* VIPManager::Row(int level) const {
  const auto& rows = VipContainer.m_vips;
  if (level < 1 || level > static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(level - 1)];
}

}  // namespace KZV::App::VIP
