// The hangar page of the ten main ships: levels 1 to 100, ranks C to S, buying for gems, crafting after arena 0.
#pragma once

#include <vector>

#include "home/hangar/base_ship_ui.hpp"

namespace sw::KZV::UIHome {

// The main-ship panel; it runs on the hangar's always-active controller object.
class MainShipUI : public BaseShipUI {
 public:
  // The four rank templates of one ship (C, B, A, S).
  struct RankShipPrefabs {
    std::vector<Template> rankShipPrefabs;
    void Describe(Fields& f);
  };

  MainShipUI();
  ~MainShipUI() override;
  static MainShipUI* instance() { return instance_.get(); }

  void Describe(Fields& f) override;
  void trialShipClickEvent(int index) override;

  // The skill dialog, "SkillDialog" under the panel when the page has one.
  Ref<Transform> tr_dialogSkill;
  Ref<ui::Image> dialogSkill_img_skill;
  Ref<Text> dialogSkill_txt_skill;
  std::vector<SpriteName> spriteSkillRank_B, spriteSkillRank_A, spriteSkillRank_S;
  std::vector<RankShipPrefabs> shipPrefabs;

 protected:
  void OnWake() override;
  void OnFrame() override;
  const std::vector<SpriteName>* SkillSprites(int slot) const override;
  const Template* PreviewTemplate(int index, int rank) const override;

 private:
  static inline Ref<MainShipUI> instance_;
};

}  // namespace sw::KZV::UIHome
