/*
 * Adapts the shared ship panel to the main ships and lets other features reach it through
 * callbacks. The first panel to wake becomes the instance and fills the card and home links; its
 * destructor empties them again. The shared panel code does the rest, asking this class for skill
 * icons and rank previews through the two overrides at the end.
 */
#include "home/hangar/main_ship_ui.hpp"

#include "battle/cards/cards_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/transform_utils.hpp"
#include "home/navigation/home_links.hpp"
#include "platform/engine.hpp"

namespace sw::KZV::UIHome {

void MainShipUI::RankShipPrefabs::Describe(Fields& f) { f("rankShipPrefabs", rankShipPrefabs); }

MainShipUI::MainShipUI() : BaseShipUI(MainShipKind()) {}

MainShipUI::~MainShipUI() {
  // The links capture this panel's pointer, so they must not outlive it. A panel that never became
  // the instance leaves them alone, since they belong to another one.
  if (instance_.get() == this) {
    CardsLinks::refreshMainShipCards = nullptr;
    CardsLinks::selectMainShip = nullptr;
    HomeLinks::selectMainShip = nullptr;
    CardsLinks::showMainShip = nullptr;
  }
}

void MainShipUI::Describe(Fields& f) {
  DescribeBase(f);
  f("spriteSkillRank_B", spriteSkillRank_B)("spriteSkillRank_A", spriteSkillRank_A)(
      "spriteSkillRank_S", spriteSkillRank_S)("shipPrefabs", shipPrefabs);
}

void MainShipUI::OnWake() {
  if (!instance_) {
    instance_ = *this;
    CardsLinks::refreshMainShipCards = [this](int index) { SetDataCardShip2UI(index); };
    CardsLinks::selectMainShip = [this](int index) { DoubleClickSelectShip(index); };
    HomeLinks::selectMainShip = [this](int index) { SelectShipClickEvent(index); };
    CardsLinks::showMainShip = [this](Transform& place, int index) {
      SpawnShipPrefab(place, index, getRankShip(index));
    };
  }
  // PanelRoot throws when the page lacks the panel, whereas the skill dialog is optional and its
  // references simply stay unset.
  WakePanel();
  if (Transform* skill = PanelRoot().Find("SkillDialog")) {
    tr_dialogSkill = *skill;
    dialogSkill_img_skill = TransformUtils::GetRecursive<ui::Image>(*skill, "img_icon_skill");
    dialogSkill_txt_skill = TransformUtils::GetRecursive<Text>(*skill, "txt_skill_description");
  }
}

void MainShipUI::trialShipClickEvent(int index) {
  // The index is stored before the shared handler runs, so whatever that starts can already read
  // it.
  StaticVariable::TestMainShip = index;
  BaseShipUI::trialShipClickEvent(index);
}

// The skill dialog closes at the first release of a finger while it shows; nothing in the panel opens it.
void MainShipUI::OnFrame() {
  if (!tr_dialogSkill || !tr_dialogSkill->object().activeInHierarchy()) return;
  for (int t = 0; t < Input::touchCount(); ++t)
    if (Input::GetTouch(t).phase == TouchPhase::Ended) {
      tr_dialogSkill->object().SetActive(false);
      return;
    }
}

const std::vector<SpriteName>* MainShipUI::SkillSprites(int slot) const {
  // Slots follow the ranks above C: slot 0 takes the B icons, 1 the A icons and 2 the S icons.
  switch (slot) {
    case 0:
      return &spriteSkillRank_B;
    case 1:
      return &spriteSkillRank_A;
    case 2:
      return &spriteSkillRank_S;
    default:
      return nullptr;
  }
}

const Template* MainShipUI::PreviewTemplate(int index, int rank) const {
  // Both lists are filled by the page and may be shorter than the ship or rank count, so a gap
  // gives null.
  if (index < 0 || index >= static_cast<int>(shipPrefabs.size())) return nullptr;
  const auto& ranks = shipPrefabs[index].rankShipPrefabs;
  if (rank < 0 || rank >= static_cast<int>(ranks.size())) return nullptr;
  return &ranks[rank];
}

SW_COMPONENT(MainShipUI);

}  // namespace sw::KZV::UIHome
