// The listener of an ordinary enemy's end.
#pragma once

namespace sw {

// Told when an enemy it spawned is killed, and when it leaves play for any reason. A spawner implements it.
class IWaveControl {
 public:
  virtual ~IWaveControl() = default;
  virtual void OnEnemyDead() = 0;
  virtual void OnEnemyDestroy() = 0;
};

}  // namespace sw
