/*
 * Fits the shared hangar panel to the tiny ships: construction hands the base the tiny-ship table,
 * waking publishes the callbacks through which the card and home screens reach the panel, and the
 * overrides supply its skill pictures and preview templates.
 */
#include "home/hangar/tiny_ship_ui.hpp"

#include "battle/cards/cards_links.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/transform_utils.hpp"
#include "home/navigation/home_links.hpp"
#include "platform/engine.hpp"

namespace sw::KZV::UIHome {

TinyShipUI::TinyShipUI() : BaseShipUI(TinyShipKind()) {}

// The callbacks hold a bare `this`, so they must go when the registered panel goes; a second panel
// never filled them and leaves them alone.
TinyShipUI::~TinyShipUI() {
  if (instance_.get() == this) {
    CardsLinks::refreshTinyShipCards = nullptr;
    CardsLinks::selectTinyShip = nullptr;
    HomeLinks::selectTinyShip = nullptr;
    CardsLinks::showTinyShip = nullptr;
  }
}

void TinyShipUI::Describe(Fields& f) {
  DescribeBase(f);
  f("spriteSkillRank_B", spriteSkillRank_B)("spriteSkillRank_A", spriteSkillRank_A)("shipPrefabs", shipPrefabs);
}

// The first panel to wake takes the links; a later one still runs WakePanel but publishes nothing.
void TinyShipUI::OnWake() {
  if (!instance_) {
    instance_ = *this;
    CardsLinks::refreshTinyShipCards = [this](int index) { SetDataCardShip2UI(index); };
    CardsLinks::selectTinyShip = [this](int index) { DoubleClickSelectShip(index); };
    HomeLinks::selectTinyShip = [this](int index) { SelectShipClickEvent(index); };
    CardsLinks::showTinyShip = [this](Transform& place, int index) { SpawnShipPrefab(place, index, 0); };
  }
  WakePanel();
}

void TinyShipUI::LoadShipUI() {
  BaseShipUI::LoadShipUI();
  // A tiny ship has one picture: the first preview child, shown once.
  for (int i = 0; i < maxShip; ++i) {
    Transform& page = tr_shipContain->child(i);
    if (Transform* previews = TransformUtils::GetTransformRecursive(page, "ShipPreview"))
      if (previews->childCount() > 0) previews->child(0).object().SetActive(true);
  }
}

void TinyShipUI::trialShipClickEvent(int index) {
  StaticVariable::TestTinyShip = index;
  BaseShipUI::trialShipClickEvent(index);
}

const std::vector<SpriteName>* TinyShipUI::SkillSprites(int slot) const {
  switch (slot) {
    case 0:
      return &spriteSkillRank_B;
    case 1:
      return &spriteSkillRank_A;
    default:
      return nullptr;
  }
}

// The rank is ignored, since a ship has one template for all its ranks; an index outside the list
// gives null.
const Template* TinyShipUI::PreviewTemplate(int index, int) const {
  if (index < 0 || index >= static_cast<int>(shipPrefabs.size())) return nullptr;
  return &shipPrefabs[index];
}

SW_COMPONENT(TinyShipUI);

}  // namespace sw::KZV::UIHome
