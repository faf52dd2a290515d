// The hangar page of the eight tiny ships: levels 1 to 80, ranks C to A, buying for gold or gems.
#pragma once

#include <vector>

#include "home/hangar/base_ship_ui.hpp"

namespace sw::KZV::UIHome {

// The tiny-ship panel; it runs on the hangar's always-active controller object.
class TinyShipUI : public BaseShipUI {
 public:
  TinyShipUI();
  ~TinyShipUI() override;
  static TinyShipUI* instance() { return instance_.get(); }

  void Describe(Fields& f) override;
  void trialShipClickEvent(int index) override;
  void LoadShipUI() override;

  std::vector<SpriteName> spriteSkillRank_B, spriteSkillRank_A;
  std::vector<Template> shipPrefabs;  // one template per ship

 protected:
  void OnWake() override;
  const std::vector<SpriteName>* SkillSprites(int slot) const override;
  const Template* PreviewTemplate(int index, int rank) const override;

 private:
  static inline Ref<TinyShipUI> instance_;
};

}  // namespace sw::KZV::UIHome
