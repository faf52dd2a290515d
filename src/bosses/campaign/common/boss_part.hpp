// The one recipe of a boss's breakable part: armed at its stage, hittable (where its boss says so) only inside the
// screen area, a health bar kept level, one break, and the break's pay. Each boss states its rule as a record.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "battle/damage/health_manager.hpp"
#include "battle/recipes/by_difficulty.hpp"

namespace sw {

class Collider;

// One coin run of a broken part: gold kind, minimum and maximum; a run with maximum 0 is no run.
struct BossGoldRun {
  int kind = 0, min = 0, max = 0;
};

// What one boss's parts do that the recipe does not fix: which steps their break takes and in which order, its
// shake, blast and gold, the score it pays, the damage of touching a part, and whether a part must be inside the
// screen area to be hit.
struct BossPartRule {
  // The steps of a break. `Boss` is the boss's own step (a tilt, a kick, the routing of a name); `Disarm` switches
  // the collider off unless the boss says otherwise.
  enum class Step : unsigned char { Shake, Burn, Blast, Boss, Item, Gold, Score, Unlist, Disarm };
  enum class Shake : unsigned char { Camera, Fixed };  // the camera's own settings, or the rule's
  enum class GoldVia : unsigned char { Hub, Level };   // the data hub's coin runs, or the level runner's
  static constexpr int kMaxSteps = 9;

  using GoldRun = BossGoldRun;
  using GoldRuns = std::array<GoldRun, 3>;

  std::array<Step, kMaxSteps> steps{};
  int stepCount = 0;
  Shake shake = Shake::Camera;
  float shakeSeconds = 0, shakeMagnitude = 0, shakePower = 0;  // a fixed shake
  // The explosion's name, at the blast point; with `anchoredBlast`, the gun-boss blast comes first, held to the
  // blast point so that it moves with the boss.
  std::string_view blast;
  bool anchoredBlast = false;
  // The coin runs in order; a difficulty outside 0 to 2 pays none, or the normal row with `goldOnAnyDifficulty`.
  // They come from the data hub or the level runner, at the part or where the blast is.
  ByDifficulty<GoldRuns> gold;
  bool goldOnAnyDifficulty = false;
  GoldVia goldVia = GoldVia::Hub;
  bool goldAtBlastPoint = false;
  int score = 0;
  int contactDamage = 0;          // to a ship that touches the part; 0 for none
  bool listOnScreen = false;      // the part becomes a target of homing weapons when it enters the screen area
  bool hittableOffScreen = true;  // false: hits count only while the part is inside the screen area
  bool keepBarLevel = false;      // the bar stays level while the boss turns, after the frame's moves
  bool levelBarAtBreak = true;    // the breaking hit also scales the fill (it is hidden at once)
  bool hiddenBarHolds = false;    // a part with HideHealthBar set loses health but never breaks

  // The part-loss gold of bosses 3 to 6: two coin runs on normal and hard, three on crazy.
  static constexpr ByDifficulty<GoldRuns> kPartLossGold{GoldRuns{{{0, 6, 10}, {1, 3, 6}, {}}},
                                                        GoldRuns{{{0, 8, 15}, {1, 5, 9}, {}}},
                                                        GoldRuns{{{0, 8, 15}, {1, 5, 9}, {2, 4, 8}}}};

  constexpr BossPartRule& Order(std::initializer_list<Step> order) {
    stepCount = 0;
    for (Step s : order)
      if (stepCount < kMaxSteps) steps[static_cast<size_t>(stepCount++)] = s;
    return *this;
  }
};

// A boss's breakable part: the damage contract's target on one piece of a boss. The recipe takes a hit, keeps
// the bar, breaks the part once and pays the break in its boss's order; a boss's part class states its rule, when
// the part is open to damage, its flash, its latch and its own steps.
class BossPart : public HealthManager {
 public:
  static constexpr int kScreenAreaLayer = 17;

  // Arms the part at its stage: its collider comes on and it opens to damage.
  void Arm();
  bool isInScreen() const { return inScreen_; }

  Ref<Transform> healthBar_tranform;  // the bar's fill
  float StartHealth = 0;              // the bar shows health / StartHealth

 protected:
  virtual const BossPartRule& Rule() const = 0;
  // Whether a hit counts now (beyond the screen gate of the rule).
  virtual bool TakesHits() const { return true; }
  virtual void OnArm() {}
  // The hit flash, run by every counted hit.
  virtual void Flash() {}
  // Latches the break: true the first time only.
  virtual bool Latch() = 0;
  // The break once latched: by default hides the bar and pays.
  virtual void Broke();
  // The boss's own step of the pay, and its item.
  virtual void BossStep() {}
  virtual void Item(Vec2) {}
  virtual void Disarm();
  virtual Object* Burn() const { return nullptr; }
  virtual Vec2 BlastPoint() const;
  // What the anchored blast is held to; none leaves it where it was spawned.
  virtual Transform* BlastAnchor() const { return nullptr; }
  // A ship touched the part.
  virtual void Touched(HealthManager& ship);

  // The recipe of a hit: gates, health, flash, bar and, at 0 or less, the break.
  void Hit(int damage);
  // The break's pay, step by step in the rule's order.
  void Pay();
  // Finds the bar's fill; the bar is required when `required`.
  void FindFill(bool required);
  void HideBar();

  void OnLateFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Gold(Vec2 at);
  bool inScreen_ = false;
  bool listed_ = false;  // on the target list since it entered the screen area
};

}  // namespace sw
