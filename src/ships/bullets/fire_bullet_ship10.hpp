// A flame of main ship 10: it burns the first enemy it touches for a share of the ship's damage base and can
// also put out enemy bullets.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

// The damage of one pooled flame, fixed when it is lit.
class FireBulletShip10 : public Component {
 public:
  void Describe(Fields& f) override;

  float pecentBaseDamage = 0;
  bool isClearBullet = false;
  int damage = 0;
  bool isBulletOtherPlayer = false;

 protected:
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  // Player shots never meet enemy shots in the contact matrix, so a flame that puts them out looks for them.
  void OnFrame() override;

 private:
  void PutOut(Object& bullet);
};

}  // namespace sw
