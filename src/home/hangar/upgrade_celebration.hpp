// Makes an upgrade bought in the hangar felt: the damage figure pops, a "+N" of the damage gained rises from it
// and fades, and a ring bursts out behind the ship.
#pragma once

#include "platform/engine.hpp"

namespace sw {

class Text;
class RectTransform;
namespace ui {
class Image;
}

// One ship page's upgrade flourish; the hangar plays it after each upgrade it sells.
class UpgradeCelebration : public Component {
 public:
  void Describe(Fields& f) override;
  // Plays the flourish for a damage gain (no "+N" when nothing was gained); a new play restarts it.
  void Play(int damageGained);

  // Real seconds of the whole flourish, and the share of it in which the figure pops up and back.
  static constexpr float kSeconds = 0.9f, kPopShare = 0.3f;
  static constexpr float kPopScale = 1.4f;
  // The "+N" rises this far (canvas pixels) as it fades; the ring grows between these scales.
  static constexpr float kRise = 90;
  static constexpr float kBurstFrom = 0.5f, kBurstTo = 1.6f;

 private:
  Routine Celebrate(int gained);
  void Finish();

  Ref<Transform> damage;  // the damage figure
  Ref<Text> gain;         // the "+N" label, hidden between flourishes
  Ref<ui::Image> burst;   // the ring behind the ship, hidden between flourishes
  Vec2 gainHome{};
  bool placed = false;
  RoutineHandle running;
};

}  // namespace sw
