/*
 * Carries a boss's part from arming to its pay. The trigger handlers keep inScreen_, which Hit
 * reads as its first gate; a hit that passes the gates lowers health, and at 0 or less Latch
 * decides whether Broke runs, which by default hides the bar and calls Pay. Pay walks the steps of
 * the record that Rule returns, so a boss shapes the outcome through that record and the virtual
 * hooks.
 */
#include "bosses/campaign/common/boss_part.hpp"

#include <utility>

#include "battle/enemy/enemy_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/tags.hpp"
#include "platform/engine.hpp"

namespace sw {

namespace {

constexpr int kGunBossExplosion = 5;  // "Explosion_GunBoss" of the hub's explosions

}  // namespace

void BossPart::Arm() {
  if (Collider* c = Get<Collider>()) c->SetEnabled(true);
  OnArm();
}

void BossPart::FindFill(bool required) {
  // Without an optional bar the fill stays unset, and Hit tests for that before scaling it.
  if (!healthbar) {
    if (required) throw ContentError(object().name(), 0, "a boss part needs its health bar");
    return;
  }
  healthBar_tranform = HealthBar::FillOf(*healthbar);
}

void BossPart::HideBar() {
  if (Transform* bar = healthbar.get()) HealthBar::Hide(*bar);
}

void BossPart::Hit(int damage) {
  const BossPartRule& rule = Rule();
  if (!rule.hittableOffScreen && !inScreen_) return;
  if (!TakesHits()) return;
  health -= damage;
  Flash();
  if (HideHealthBar && rule.hiddenBarHolds) return;  // such a part loses health but never breaks
  if (Transform* bar = healthbar.get(); bar && !HealthBar::Shown(*bar)) bar->object().SetActive(true);
  // The fill's width is the share left: health 30 of a StartHealth of 120 gives 0.25. Without
  // levelBarAtBreak the breaking hit leaves the last width.
  if ((health > 0 || rule.levelBarAtBreak) && healthBar_tranform)
    healthBar_tranform->SetLocalScale({static_cast<float>(health) / StartHealth, 1});
  if (health > 0) return;
  // A hit that still counts after the break may have shown the bar again above, hence the else
  // branch.
  if (Latch())
    Broke();
  else
    HideBar();  // a broken part's bar stays hidden
}

void BossPart::Broke() {
  HideBar();
  Pay();
}

Vec2 BossPart::BlastPoint() const { return transform().position(); }

void BossPart::Disarm() {
  if (Collider* c = Get<Collider>()) c->SetEnabled(false);
}

void BossPart::Pay() {
  const BossPartRule& rule = Rule();
  // Taken once before the steps, so the item and the gold keep this place even if the boss's own
  // step moves the part; BlastPoint is asked anew at each use.
  const Vec2 at = transform().position();
  for (int i = 0; i < rule.stepCount; ++i) {
    switch (rule.steps[static_cast<size_t>(i)]) {
      case BossPartRule::Step::Shake:
        if (CameraShake* camera = CameraShake::instance.get()) {
          if (rule.shake == BossPartRule::Shake::Fixed)
            camera->Shake(rule.shakeSeconds, rule.shakeMagnitude, rule.shakePower);
          else
            camera->Shake();
        }
        break;
      case BossPartRule::Step::Burn:
        if (Object* burn = Burn()) burn->SetActive(true);
        break;
      case BossPartRule::Step::Blast: {
        const Vec2 point = BlastPoint();
        GeneralData* hub = GeneralData::instance.get();
        // Index 5 needs at least six prefabs in the hub; with fewer, the anchored blast is skipped
        // and the named one below still plays.
        if (rule.anchoredBlast && hub && static_cast<int>(hub->ExplosionPrefabs.size()) > kGunBossExplosion) {
          Transform* anchor = BlastAnchor();
          Object& blast = Pool::Spawn(hub->ExplosionPrefabs[kGunBossExplosion], at, 0, anchor);
          if (anchor) blast.transform().SetLocalPosition({0, 0});  // it moves with the boss
        }
        EnemyLinks::Explosion(rule.blast, point);
        break;
      }
      case BossPartRule::Step::Boss:
        BossStep();
        break;
      case BossPartRule::Step::Item:
        Item(at);
        break;
      case BossPartRule::Step::Gold:
        Gold(rule.goldAtBlastPoint ? BlastPoint() : at);
        break;
      case BossPartRule::Step::Score:
        EnemyLinks::AddScore(rule.score);
        break;
      case BossPartRule::Step::Unlist:
        // Cleared so that a later exit from the screen area does not remove the target a second
        // time.
        listed_ = false;
        if (const auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
        break;
      case BossPartRule::Step::Disarm:
        Disarm();
        break;
    }
  }
}

void BossPart::Gold(Vec2 at) {
  const BossPartRule& rule = Rule();
  const int d = CurrentDifficulty();
  if (!rule.goldOnAnyDifficulty && !ByDifficulty<int>::InRange(d)) return;
  for (const BossPartRule::GoldRun& run : rule.gold.At(d)) {
    if (run.max <= 0) continue;
    // The two sources do not stand in for each other: if the chosen one is absent, the run pays
    // nothing.
    if (rule.goldVia == BossPartRule::GoldVia::Hub) {
      if (GeneralData* hub = GeneralData::instance.get()) hub->SpawnGolds(at, run.kind, run.min, run.max);
    } else if (const auto& gold = EnemyLinks::Get().spawnGold) {
      gold(at, run.kind, run.min, run.max);
    }
  }
}

void BossPart::Touched(HealthManager& ship) { ship.DecreaHealth(Rule().contactDamage); }

void BossPart::OnTriggerEnter(Collider& other) {
  const BossPartRule& rule = Rule();
  const Object& o = other.object();
  if (rule.contactDamage > 0 && o.CompareTag(Tags::player))
    if (HealthManager* ship = EnemyLinks::Player()) Touched(*ship);
  if (o.layer() == kScreenAreaLayer) {
    // Kept whether or not the part is listed as a target, because Hit depends on it.
    inScreen_ = true;
    if (rule.listOnScreen) {
      listed_ = true;
      if (const auto& add = EnemyLinks::Get().addTarget) add(transform());
    }
  }
  if (rule.contactDamage > 0 && o.CompareTag(Tags::SupportShip))
    if (HealthManager* ship = EnemyLinks::SupportShip()) Touched(*ship);
}

void BossPart::OnTriggerExit(Collider& other) {
  if (other.object().layer() != kScreenAreaLayer) return;
  // For a part hittable off screen the test below ends before the exchange, so listed_ and its
  // target entry outlast the exit.
  inScreen_ = false;
  // A part that must be on screen to be hit is no target off it; one already taken off the list stays off.
  if (Rule().hittableOffScreen || !std::exchange(listed_, false)) return;
  if (const auto& remove = EnemyLinks::Get().removeTarget) remove(transform());
}

void BossPart::OnLateFrame() {
  if (!Rule().keepBarLevel) return Component::OnLateFrame();  // no frame step for a part whose bar turns with it
  if (Transform* bar = healthbar.get()) HealthBar::KeepUpright(*bar);
}

}  // namespace sw
