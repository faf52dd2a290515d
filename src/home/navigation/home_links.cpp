// Binds the navigation's calls to the panels that serve them. The online lobbies, the profile, the leaderboard
// and the boss-event pop-up come later; their entries stay empty until then.
#include "home/navigation/home_links.hpp"

#include "home/hangar/main_ship_ui.hpp"
#include "home/hangar/tiny_ship_ui.hpp"
#include "home/lucky_box/lucky_box.hpp"
#include "home/lucky_wheel/lucky_wheel.hpp"
#include "modes/level_select/selected_level_manager.hpp"
#include "modes/tutorials/guide_line.hpp"
#include "multiplayer/photon_client.hpp"

namespace sw {
namespace {

// Looks the instance up at call time, so entries bound at start-up follow whichever level select
// exists when they are called. The pointer is null while there is none, so callers test it before
// use.
SelectedLevelManager* Levels() { return SelectedLevelManager::instance.get(); }

// Runs `call` on level select when it exists.
template <class F>
void OnLevels(F call) {
  if (SelectedLevelManager* l = Levels()) call(*l);
}

// Initialising this constant runs the lambda that fills the entries. The `HomeLinks` members are
// inline variables defined in the included header, so they are already constructed when these
// assignments run. Another file's static initialiser may still find them empty.
const bool kBound = [] {
  // Without level select, difficulty 1 alone can be clicked.
  HomeLinks::checkDifficultlyCanClick = [](int n) { return Levels() ? Levels()->CheckDifficultlyCanClick(n) : n == 1; };
  HomeLinks::setUnlockCrazy = [](bool open) { OnLevels([&](SelectedLevelManager& l) { l.IsUnlockCrazy = open; }); };
  HomeLinks::saveDifficultlyLevel = [] { OnLevels([](SelectedLevelManager& l) { l.SaveDifficultlyLevel(); }); };
  HomeLinks::checkStatusMission = [] { OnLevels([](SelectedLevelManager& l) { l.CheckStatusMission(); }); };
  HomeLinks::checkTotalItem = [] { OnLevels([](SelectedLevelManager& l) { l.CheckTotalItem(); }); };
  HomeLinks::showHandShop = [] { OnLevels([](SelectedLevelManager& l) { l.ShowHandShop(); }); };
  HomeLinks::showHandUpgrade = [] { OnLevels([](SelectedLevelManager& l) { l.ShowHandUpgrade(); }); };
  HomeLinks::dialogComingSoon = [] {
    OnLevels([](SelectedLevelManager& l) {
      if (l.DialogComingSoon) l.DialogComingSoon->SetActive(true);
    });
  };
  HomeLinks::cancelBuyItemDialog = [] {
    OnLevels([](SelectedLevelManager& l) { l.DialogBuyItemClickEvent("cancel"); });
  };
  // The fallback 0 is a campaign planet that passes by both the star check (1 and up) and the
  // mini-level check (below 0) in `BattleCampaignClick`.
  HomeLinks::lastClickPlanet = [] { return Levels() ? Levels()->LevelSelected() : 0; };
  HomeLinks::levelRequireStarUnmet = [] { return Levels() && Levels()->CheckLevelRequireStar(); };
  // Absence counts as passed, so a missing level select does not hold a mini level back. The star
  // question above answers false for the same case, meaning nothing is unmet.
  HomeLinks::isPassPreviousMiniLevel = [] { return !Levels() || Levels()->IsPassPreviousMiniLevel(); };
  HomeLinks::miniLevelLabel = [] {
    return SelectedLevelManager::GetMiniLevelLable(Levels() ? Levels()->MiniLevelSelected() : 0);
  };
  HomeLinks::checkTicketSpin = [] {
    if (LuckyWheel::instance) LuckyWheel::instance->CheckTicketSpin();
  };
  HomeLinks::endWheelSpin = [] {
    if (!LuckyWheel::instance) return;
    LuckyWheel::instance->EnableAllButton();
    LuckyWheel::instance->is_spining = false;
  };
  HomeLinks::isWheelSpinning = [] { return LuckyWheel::instance && LuckyWheel::instance->is_spining; };
  HomeLinks::isOpeningBox = [] { return LuckyBox::instance && LuckyBox::instance->is_openingBox; };
  HomeLinks::guideBlocksBackKey = [] { return GuideLine::OverlayShown(); };
  HomeLinks::guideMaskShown = [] { return GuideLine::MaskShown(); };
  HomeLinks::realtimeConnected = [] { return PhotonClient::PhotonClientApi().IsConnected(); };
  HomeLinks::reconnectRealtime = [] { PhotonClient::PhotonClientApi().Reconnect(); };
  HomeLinks::selectMainShip = [](int ship) {
    // The page is looked up on each call; a selection made while it does not exist is dropped, not
    // kept for later.
    if (auto* ui = KZV::UIHome::MainShipUI::instance()) ui->SelectShipClickEvent(ship);
  };
  HomeLinks::selectTinyShip = [](int ship) {
    if (auto* ui = KZV::UIHome::TinyShipUI::instance()) ui->SelectShipClickEvent(ship);
  };
  return true;
}();

}  // namespace
}  // namespace sw
