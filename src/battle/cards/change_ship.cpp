/*
 * Runs the ship menu from opening to confirmation. A click on a ship moves the selection mark and
 * writes the choice to the player data at once, while the preferences still hold the last
 * confirmed ships. Opening the menu goes back to those stored ships and renews the locks;
 * confirming hands the choice to the CardsLinks hooks and redraws the previews. A button's
 * position in its list is its ship's index, so the order of the children matters.
 */
#include "battle/cards/change_ship.hpp"

#include "battle/cards/cards_links.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"
#include "multiplayer/kzv_player.hpp"

namespace sw {
namespace {

constexpr int kSelectionMark = 0, kLockMark = 2;

void Click() {
  if (AudioManager::instance) AudioManager::instance->ClickEffect();
}

int Stored(const std::string& key) { return static_cast<int>(Engine::prefs().GetInt(key)); }

void SetBackdrop(bool shown) {
  if (StaticFuntion* hub = StaticFuntion::_instance(); hub && hub->BlackPanel) hub->BlackPanel->SetActive(shown);
}

}  // namespace

SW_COMPONENT(ChangeShip);
SW_ACTION(ChangeShip, ShowChangeShip);
SW_ACTION(ChangeShip, DoneChooseShip);
SW_ACTION(ChangeShip, SetPreviewShip);

void ChangeShip::Describe(Fields& f) {
  f("ContentAllMainShip", ContentAllMainShip)("ContentAllTiniShip", ContentAllTiniShip);
  f("MenuChangeShip", MenuChangeShip);
  // The preview places may be left unconnected; Preview then gets a null pointer and skips them.
  f("ContentAllMainShipPreview", ContentAllMainShipPreview, kOptional);
  f("ContentAllTinyShipPreview", ContentAllTinyShipPreview, kOptional);
  f("ContentMainShipPreviewChanllenge", ContentMainShipPreviewChanllenge, kOptional);
  f("ContentTinyShipPreviewChanllenge", ContentTinyShipPreviewChanllenge, kOptional);
}

void ChangeShip::OnWake() {
  instance = *this;
  for (int i = 0; i < ContentAllMainShip->childCount(); ++i)
    if (Button* b = ContentAllMainShip->child(i).object().Get<Button>())
      b->onClick.AddListener(*this, [this, i] { ChooseMainShip(i); });
  for (int i = 0; i < ContentAllTiniShip->childCount(); ++i)
    if (Button* b = ContentAllTiniShip->child(i).object().Get<Button>())
      b->onClick.AddListener(*this, [this, i] { ChooseTiniShip(i); });
}

void ChangeShip::OnEnable() {
  // Only the first enabling picks the stored ships; later ones keep the current choice until
  // ShowChangeShip picks again.
  if (openedOnce_) return;
  openedOnce_ = true;
  PickStored();
}

// Goes through the same methods as a click, so marks, indices and player data stay in step; the
// click sound is requested as well.
void ChangeShip::PickStored() {
  ChooseMainShip(Stored("SelectedMainShip"));
  ChooseTiniShip(Stored("SelectedTinyShip"));
}

void ChangeShip::ShowChangeShip() {
  Click();
  MenuChangeShip->SetActive(true);
  SetBackdrop(true);
  // Drops a choice that was made earlier but never confirmed.
  PickStored();
  CheckUnlockAllShip();
}

void ChangeShip::Mark(Transform& list, int index) {
  for (int i = 0; i < list.childCount(); ++i) {
    Transform& button = list.child(i);
    // Switches every mark, not just the new one, so the old selection goes out. An index outside
    // the list leaves no ship marked.
    if (button.childCount() > kSelectionMark) button.child(kSelectionMark).object().SetActive(i == index);
  }
}

void ChangeShip::ChooseMainShip(int index) {
  Click();
  Mark(*ContentAllMainShip, index);
  index_mainship = index;
  KZVPlayer::PlayerData().MainShip = index;
}

void ChangeShip::ChooseTiniShip(int index) {
  Click();
  Mark(*ContentAllTiniShip, index);
  index_tinyship = index;
  KZVPlayer::PlayerData().TinyShip = index;
}

void ChangeShip::Lock(Transform& list, const char* prefix) {
  // Starts past the ships that are always open, so their buttons and lock marks are left as they
  // are.
  for (int i = kAlwaysOpen; i < list.childCount(); ++i) {
    Transform& button = list.child(i);
    // A stored status of 0 means locked; for main ship 4 the key is "StatusUpgradeMainShip4".
    bool owned = Stored(prefix + std::to_string(i)) != 0;
    if (Button* b = button.object().Get<Button>()) b->interactable = owned;
    if (button.childCount() > kLockMark) button.child(kLockMark).object().SetActive(!owned);
  }
}

void ChangeShip::CheckUnlockAllShip() {
  Lock(*ContentAllMainShip, "StatusUpgradeMainShip");
  Lock(*ContentAllTiniShip, "StatusUpgradeTiniShip");
}

void ChangeShip::DoneChooseShip() {
  Click();
  MenuChangeShip->SetActive(false);
  SetBackdrop(false);
  if (CardsLinks::selectMainShip) CardsLinks::selectMainShip(index_mainship);
  if (CardsLinks::selectTinyShip) CardsLinks::selectTinyShip(index_tinyship);
  // Comes last because the preview reads the stored ships, not the two index fields.
  SetPreviewShip();
}

void ChangeShip::Preview(Transform* mainPlace, Transform* tinyPlace) {
  int main = Stored("SelectedMainShip"), tiny = Stored("SelectedTinyShip");
  if (mainPlace && CardsLinks::showMainShip) CardsLinks::showMainShip(*mainPlace, main);
  if (tinyPlace && CardsLinks::showTinyShip)
    for (int slot = 0; slot < tinyPlace->childCount() && slot < 2; ++slot)
      CardsLinks::showTinyShip(tinyPlace->child(slot), tiny);
}

void ChangeShip::SetPreviewShip() {
  Preview(ContentAllMainShipPreview.get(), ContentAllTinyShipPreview.get());
  Preview(ContentMainShipPreviewChanllenge.get(), ContentTinyShipPreviewChanllenge.get());
}

}  // namespace sw
