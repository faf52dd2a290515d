/*
 * Runs one breakable part of a larger enemy: its health, its bar, its hit flash and the payout
 * when it breaks. The parent's health reset sizes the part's health; DecreaHealth then lowers it
 * and, at zero, sets isBreak and invokes delegateGunBreak, which reaches Break through the
 * listener added in OnWake. Enemy::CheckBreakAllChildGun reads the same isBreak flags to decide
 * whether the whole enemy counts as killed.
 */
#include "battle/enemy/gun_child_enemy.hpp"

#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/recipes/by_difficulty.hpp"
#include "foundation/effects/camera_shake.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"

namespace sw {

void GunChildEnemy::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("pr_enemy", pr_enemy)("percent_BaseHealth", percent_BaseHealth)("effectBreakGun", effectBreakGun, kOptional);
  f("explosionPoint", explosionPoint)("m_renderers", flash.renderers)("InColor", flash.InColor);
  f("OutColor", flash.OutColor)("transitionInDuration", flash.transitionInDuration);
  f("transitionOutDuration", flash.transitionOutDuration);
}

void GunChildEnemy::OnWake() {
  if (healthbar) healthBar_tranform = HealthBar::FillOf(*healthbar);
  if (Enemy* parent = pr_enemy.get()) parent->delegateSetHealthDone.Add(*this, [this] { ResetHealth(); });
  delegateGunBreak.Add(*this, [this](GunChildEnemy&) { Break(); });
}

void GunChildEnemy::ResetHealth() {
  // The parent must exist here, which holds because its own delegate makes the call. A parent
  // StartHealth of 1000 and a share of 0.25 give the part 250.
  health = RoundToInt(pr_enemy->StartHealth * percent_BaseHealth);
  StartHealth = static_cast<float>(health);
}

void GunChildEnemy::OnEnable() {
  if (Object* effect = effectBreakGun.get()) effect->SetActive(false);
  isBreak = false;
  insideScreen = false;
  if (Collider* c = Get<Collider>()) c->SetEnabled(true);
}

void GunChildEnemy::OnDisable() {
  if (Transform* bar = healthbar.get()) HealthBar::Hide(*bar);
  flash.Rest();
}

void GunChildEnemy::OnFrame() {
  if (Transform* bar = healthbar.get()) HealthBar::KeepUpright(*bar);
}

void GunChildEnemy::DecreaHealth(int damage) {
  // Hits taken off screen or while time stands still are dropped whole: no damage and no flash.
  if (!insideScreen || Time::scale() <= 0) return;
  health -= damage;
  if (!flash.renderers.empty() && !isBreak) flash.Start(*this);
  if (HideHealthBar) return;  // such a part takes damage but never breaks
  Transform* bar = healthbar.get();
  if (healthBar_tranform) healthBar_tranform->SetLocalScale({static_cast<float>(health) / StartHealth, 1});
  if (health <= 0 && !isBreak) {
    // Set before the listeners run, so one that checks the parts already sees this one as broken,
    // and a further hit cannot pay out again.
    isBreak = true;
    if (bar) HealthBar::Hide(*bar);
    delegateGunBreak.Invoke(*this);
  } else if (!isBreak && bar && !HealthBar::Shown(*bar)) {  // a broken part's bar stays hidden
    HealthBar::Show(*bar, healthBar_tranform.get(), static_cast<float>(health), StartHealth);
  }
}

void GunChildEnemy::Break() {
  auto& links = EnemyLinks::Get();
  if (CameraShake* camera = CameraShake::instance.get()) camera->Shake(kShakeSeconds, kShakeMagnitude, kShakePower);
  if (Object* effect = effectBreakGun.get()) effect->SetActive(true);
  if (Collider* c = Get<Collider>()) c->SetEnabled(false);
  EnemyLinks::Explosion(Tags::Explosion_Medium, explosionPoint ? explosionPoint->position() : transform().position());
  Vec2 at = transform().position();
  PayMediumGold(at, CurrentDifficulty());
  Enemy* parent = pr_enemy.get();
  if (links.spawnItem && parent) links.spawnItem(at, parent->SpawnItemType);
  if (StaticVariable::playmode() == PlayMode::ARENA && links.arenaSpawner && links.arenaSpawner() &&
      links.spawnArenaEnergy && Random::Range(0, 100) < kArenaEnergyChance)
    links.spawnArenaEnergy(at, false);
  // Cleared after the spawn, so a sibling part breaking later does not drop the same item again.
  if (parent) parent->SpawnItemType = 0;
  EnemyLinks::AddScore(kBreakScore);
}

void Enemy::CheckBreakAllChildGun() {
  std::vector<GunChildEnemy*> parts;
  object().GetAllInChildren(parts, true);
  // An enemy without such parts is left alone; otherwise the empty list would pass the loop below
  // and count as a kill.
  if (parts.empty()) return;
  for (GunChildEnemy* p : parts)
    if (!p->isBreak) return;
  if (auto& count = EnemyLinks::Get().countKill) count();
  if (auto* l = dynamic_cast<IWaveControl*>(listener.get())) l->OnEnemyDead();
}

SW_COMPONENT(GunChildEnemy);

}  // namespace sw
