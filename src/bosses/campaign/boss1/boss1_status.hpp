// Shows boss 1's state on the battle HUD's boss bar: how much of the boss still stands, and while its bubble is up
// how many seconds are left before it drops.
#pragma once

#include <vector>

#include "platform/engine.hpp"

namespace sw {

class GunBossManager;
class Text;

// Sits on the boss beside its controller; shows the HUD's bar while the boss is in play and hides it after.
class Boss1Status : public Component {
 public:
  // The bar of the HUD that it fills, by path below the HUD.
  static constexpr const char* kBarPath = "BossBar";

  void Describe(Fields&) override {}
  // The share (0 to 1) of the boss still standing: every part counts alike, by the health it has left.
  float Standing() const;

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Show(bool on);

  std::vector<GunBossManager*> parts_;
  Ref<Object> bar_;
  Ref<Transform> fill_;
  Ref<Text> label_;
};

}  // namespace sw
