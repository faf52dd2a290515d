/*
 * Runs the player's ship through a battle. Waking gathers the ships, support charges and HUD
 * buttons and turns on a chosen pair; after that, hits, pickups and button presses change shared
 * counters which the HUD shows. Health is held as points in currentHealth out of StartHealth, with
 * percentHealth carrying the fraction over when setHealth brings a new maximum. The shield, super
 * power and button locks are routines, and an old run is stopped before a new one starts. In an
 * open PvP or arena battle, damage, healing, booster gains and defeat also go to the other player.
 */
#include "battle/player/player_client.hpp"

#include <cmath>
#include <string>

#include "battle/enemy/enemy_links.hpp"
#include "battle/flow/end_game_links.hpp"
#include "battle/flow/end_game_manager.hpp"
#include "battle/hud/ui_manager.hpp"
#include "battle/level/level_links.hpp"
#include "battle/level/level_manager.hpp"
#include "battle/player/base_tiny_ship.hpp"
#include "battle/player/player_links.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/transform_utils.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/photon_client.hpp"
#include "platform/animation/animator.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ships/weapon/base_ship_weapon.hpp"

namespace sw {

using KZV::Ship::MainShip::BaseShipWeapon;
using KZV::Ship::TinyShip::BaseTinyShip;

namespace {
constexpr int kBoosterItemLevel = 3;
constexpr int kMaxStockCharges = 3;
// The length factor stretches the requested seconds: a request of 5 protects for 7.5 s and the
// revive's 3 for 4.5 s.
constexpr float kShieldRequested = 5, kReviveShieldRequested = 3, kShieldLengthFactor = 1.5f;
constexpr float kShieldFill = 0.25f, kShieldRadius = 0.7f, kNormalRadius = 0.3f;
constexpr float kLockSeconds = 3;
constexpr float kBombShakeSeconds = 1.2f, kBombShakeMagnitude = 0.2f, kBombShakePower = 0.35f;
constexpr int kHelpHealMin = 40, kHelpHealMax = 70, kHelpShipDraw = 50;
constexpr int kOnboardingHit = 2, kOnboardingMin = 10, kOnboardingMax = 100;
constexpr float kNormalStep = 0.02f;

// A duel or arena battle still open: the live figures go to the other player.
bool Publishing() { return PlayerLinks::PvpOrArena() && KZVPlayer::PlayerData().Battle.state == Battle::BATTLE_OPEN; }

// Sends the fraction as a whole percentage, so 0.456 goes out as 46. Outside an open duel or arena
// battle nothing is written or sent.
void PublishHealth(float fraction) {
  if (!Publishing()) return;
  KZVPlayer::PlayerData().PvPInfo.health = RoundToInt(fraction * 100);
  PhotonClient::PhotonClientApi().SendBattleCustomDataPlayer();
}

// Ends any change of time scale, a stopped clock included, and restores the matching physics step.
// The shield and the bomb both go through here when they start.
void NormalTime() {
  Time::SetScale(1);
  Time::SetPhysicsStep(kNormalStep);
}
}  // namespace

// The two content roots are not optional, because OnWake walks their children without a null
// check. isOtherPlayer must be set before OnWake, which uses it to pick the static instance to
// fill.
void PlayerClient::Describe(Fields& f) {
  HealthManager::Describe(f);
  f("isOtherPlayer", isOtherPlayer)("ContentMainShip", ContentMainShip)("ContentTinyShip", ContentTinyShip)(
      "ShieldObj", ShieldObj, kOptional)("MagnetObj", MagnetObj, kOptional)(
      "ShieldTraining", ShieldTraining, kOptional)("superBomb", superBomb, kOptional)(
      "btn_Shield", btn_Shield, kOptional)("btn_Bomb", btn_Bomb, kOptional)("btn_HelpBox", btn_HelpBox, kOptional)(
      "UpgradeBar", UpgradeBar, kOptional)("imgCountdownShield", imgCountdownShield, kOptional)(
      "imgCountdownSuper", imgCountdownSuper, kOptional)("imgCountdownBomb", imgCountdownBomb, kOptional)(
      "imgCountdownHelpBox", imgCountdownHelpBox, kOptional)("Effect_AddHealth", Effect_AddHealth, kOptional)(
      "HitEffectAnimator", HitEffectAnimator, kOptional)("healthbar", healthbar, kOptional);
}

// Returns null for an index out of range or an empty slot, so callers test the result instead of
// the index. Indices from saved choices, items and the network can thus be passed in as they come.
BaseShipWeapon* PlayerClient::Weapon(int index) const {
  if (index < 0 || index >= static_cast<int>(listMainShip.size()) || !listMainShip[static_cast<size_t>(index)])
    return nullptr;
  return listMainShip[static_cast<size_t>(index)]->Get<BaseShipWeapon>();
}

BaseTinyShip* PlayerClient::TinyShip(int index) const {
  if (index < 0 || index >= static_cast<int>(listTinyShip.size()) || !listTinyShip[static_cast<size_t>(index)])
    return nullptr;
  return listTinyShip[static_cast<size_t>(index)]->Get<BaseTinyShip>();
}

// Follows CurrentMainShip alone and does not ask whether that ship's object is switched on.
BaseShipWeapon* PlayerClient::ActiveWeapon() const { return Weapon(CurrentMainShip); }

// The mirrored copy stops after marking its ships as the other player's: it takes no HUD buttons,
// reads no stock and turns on no ship by itself. The local copy goes on to set up all three.
void PlayerClient::OnWake() {
  (isOtherPlayer ? instanceOtherPlayer : instance) = Ref<PlayerClient>(*this);
  // Enemy fire reaches the local player through the enemies' links.
  if (!isOtherPlayer) {
    // The hooks look the instance up at each call and capture nothing, so they follow whichever
    // player or ship is current at that moment.
    EnemyLinks::Get().player = [] { return static_cast<HealthManager*>(instance.get()); };
    // The HUD's skill buttons use the active ships' skills.
    UIManager::useSkillRankA = [] {
      if (auto* ship = KZV::Ship::MainShip::BaseMainShip::instance.get()) ship->UseSkillRankA();
    };
    UIManager::useSkillRankB = [] {
      if (auto* ship = BaseTinyShip::instance.get()) ship->UseSkillRankB();
    };
  }
  // A ship's index is its position among the content root's children. Saved selections, item kinds
  // and network data all use that number, so reordering the children changes which ship they mean.
  listMainShip.clear();
  listTinyShip.clear();
  for (Transform* t : ContentMainShip->children()) listMainShip.emplace_back(t->object());
  for (Transform* t : ContentTinyShip->children()) listTinyShip.emplace_back(t->object());
  if (isOtherPlayer) {
    for (auto& o : listMainShip)
      if (auto* w = o->Get<KZV::Ship::MainShip::BaseMainShip>()) w->isOtherPlayer = true;
    for (auto& o : listTinyShip)
      if (auto* t = o->Get<BaseTinyShip>()) t->isOtherPlayer = true;
    return;
  }
  // The order matters: the buttons must be known before the charges are written on them, and
  // currentBooster must be set before ActiveShip copies it to the weapon.
  TakeHudButtons();
  CheckSupportItem();
  ActiveShip();
}

// Fills just the fields that the scene left empty. A button found here by name gets its click
// listener at the same time, while one already set is left as it is, so it gains no second
// listener from here.
void PlayerClient::TakeHudButtons() {
  UIManager* hud = UIManager::instance.get();
  if (!hud) return;
  auto take = [&](Ref<Button>& field, const char* name, void (PlayerClient::*use)()) {
    if (field) return;
    Button* button = TransformUtils::GetRecursive<Button>(hud->transform(), name);
    if (!button) return;
    field = Ref<Button>(*button);
    button->onClick.AddListener(*this, [this, use] { (this->*use)(); });
  };
  take(btn_Shield, "btnShield", &PlayerClient::ActiveShield);
  take(btn_Bomb, "btnBom", &PlayerClient::ActiveBomb);
  if (!healthbar)
    if (Object* fill = TransformUtils::GetRecursive(hud->transform(), "HealthBar/Fill"))
      healthbar = Ref<Transform>(fill->transform());
}

// Turns the items chosen before the battle into starting state. The booster item starts the level
// at 3 and its absence at 0; in the arena the raised level is also sent to the other player.
void PlayerClient::CheckSupportItem() {
  if (MagnetObj) MagnetObj->SetActive(StaticVariable::bUsedMagnet);
  currentBooster = StaticVariable::bUsedBooster ? kBoosterItemLevel : 0;
  ShowBooster();
  if (StaticVariable::bUsedBooster && StaticVariable::playmode() == PlayMode::ARENA) {
    KZVPlayer::PlayerData().PvPInfo.booster = kBoosterItemLevel;
    PhotonClient::PhotonClientApi().SendBattleCustomDataPlayer();
  }
  CheckShieldBomb();
}

// Picks the starting pair. The arena takes both from the player data; elsewhere a test index wins
// and -1 falls back to the saved selection, separately for ship and escort.
void PlayerClient::ActiveShip() {
  int main = StaticVariable::TestMainShip, tiny = StaticVariable::TestTinyShip;
  // A main ship on trial does not receive the booster level below. A test escort alone does not
  // make the run a trial.
  bool trial = main != -1;
  if (StaticVariable::playmode() == PlayMode::ARENA) {
    main = KZVPlayer::PlayerData().MainShip, tiny = KZVPlayer::PlayerData().TinyShip;
    trial = false;
  } else {
    if (main == -1) {
      main = static_cast<int>(Engine::prefs().GetInt("SelectedMainShip"));
      DebugLog("mainship index " + std::to_string(main));
    }
    if (tiny == -1) tiny = static_cast<int>(Engine::prefs().GetInt("SelectedTinyShip"));
  }
  BaseShipWeapon* weapon = Weapon(main);
  BaseTinyShip* escort = TinyShip(tiny);
  // Either one missing leaves both switched off, and CurrentMainShip keeps its old value.
  if (!weapon || !escort) {
    ReportError(object().Path(), "no ship " + std::to_string(main) + " or escort " + std::to_string(tiny));
    return;
  }
  // Handed over before the object is switched on, so the weapon already holds the level when it
  // becomes active.
  if (!trial) weapon->booster = currentBooster;
  CurrentMainShip = main;
  weapon->object().SetActive(true);
  escort->object().SetActive(true);
}

// Keeps the fraction of health, not the points, when the maximum changes. With full 200 and
// percentHealth 0.5 the ship gets 100 of 200; with assistance both figures double to 200 of 400,
// so the fraction is still 0.5.
void PlayerClient::setHealth(int full) {
  StartHealth = static_cast<float>(full);
  currentHealth = RoundToInt(percentHealth * static_cast<float>(full));
  if (PlayerLinks::shouldAssistPlayer && PlayerLinks::shouldAssistPlayer(StaticVariable::Selected_Level)) {
    currentHealth *= 2;
    // Twice the full health, not twice what is left: a ship switched in when hurt keeps its maximum.
    StartHealth = static_cast<float>(full) * 2;
  }
}

void PlayerClient::ScaleBar(float fraction) {
  if (healthbar) healthbar->SetLocalScale({fraction, 1});
}

// A hit is ignored when it is 0, when a shield is up or when time stands still. Otherwise it ends
// the level's undamaged state, even if the tutorial then softens it.
void PlayerClient::DecreaHealth(int damage) {
  if (damage == 0 || UsingShield || Time::scale() <= 0) return;
  if (HitEffectAnimator && !HitEffectAnimator->activeSelf()) HitEffectAnimator->SetActive(true);
  if (LevelManager::instance) LevelManager::instance->UnDamaged = false;
  // The tutorial's ship cannot die until its boss's laser comes on; then hits count in full.
  const bool spared = StaticVariable::playmode() == PlayMode::ONBOARDING &&
                      !(EndGameLinks::onboardingHurt && EndGameLinks::onboardingHurt());
  // A spared hit costs 2 points whatever its damage, and the floor of 10 keeps the death branch
  // out of reach: 11 becomes 10, not 9.
  if (spared)
    currentHealth = Clamp(currentHealth - kOnboardingHit, kOnboardingMin, kOnboardingMax);
  else
    currentHealth -= damage;
  // A ship already dead also takes this branch, so further hits cannot run OnPlayerDead a second
  // time. Clamp01 keeps points below zero from giving the bar a negative scale.
  if (currentHealth > 0 || is_died) {
    percentHealth = StartHealth > 0 ? Clamp01(static_cast<float>(currentHealth) / StartHealth) : 0;
    PublishHealth(percentHealth);
    ScaleBar(percentHealth);
    return;
  }
  OnPlayerDead();
}

// Sets is_died first, which is what DecreaHealth checks to keep death to one run. The onPlayerDead
// hook is left out in PvP and arena, where the result goes to the other player instead.
void PlayerClient::OnPlayerDead() {
  is_died = true;
  if (!PlayerLinks::PvpOrArena() && PlayerLinks::onPlayerDead) PlayerLinks::onPlayerDead();
  ScaleBar(0);
  PlayerLinks::Explosion("Explosion_Player", transform().position());
  // The result fields are filled before either message is sent. The share of destroyed enemies is
  // rounded down, so 7 of 9 is reported as 77.
  if (Publishing()) {
    KZVPlayer& me = KZVPlayer::PlayerData();
    me.isDied = 1, me.isWin = 0;
    if (EndGameManager::instance) {
      me.PvPInfo.gold = EndGameManager::instance->totalCoinCollected;
      me.PvPInfo.score = EndGameManager::instance->totalScore;
    }
    // Over no enemies at all the share destroyed is 0.
    LevelManager* level = LevelManager::instance.get();
    me.PvPInfo.destroyEnemyPercent =
        level && level->totalEnemyInGame > 0
            ? static_cast<int>(std::floor(static_cast<float>(level->cntEnemyKilled) * 100.f /
                                          static_cast<float>(level->totalEnemyInGame)))
            : 0;
    me.PvPInfo.health = 0, me.PvPInfo.life = 0;
    PhotonClient::PhotonClientApi().SendBattleFinished();
    PhotonClient::PhotonClientApi().SendBattleCustomDataPlayer();
  }
}

// Heals up to StartHealth and no further: 380 plus 55 out of 400 gives 400. It leaves is_died
// alone; ReviveHealth is the method that clears it.
void PlayerClient::AddHealth(int amount) {
  if (Effect_AddHealth) {
    // Switched off and on again so that an effect still showing from the last heal is enabled
    // afresh.
    Effect_AddHealth->SetActive(false);
    Effect_AddHealth->SetActive(true);
  }
  currentHealth = Clamp(currentHealth + amount, 0, static_cast<int>(StartHealth));
  percentHealth = StartHealth > 0 ? Clamp01(static_cast<float>(currentHealth) / StartHealth) : 0;
  ScaleBar(percentHealth);
  PublishHealth(percentHealth);
}

// Sets health from a percentage of the current maximum: 50 with StartHealth 400 gives 200 points.
// The short shield covers the ship as it returns to the fight.
void PlayerClient::ReviveHealth(int percent) {
  is_died = false;
  percentHealth = static_cast<float>(percent) / 100.f;
  currentHealth = RoundToInt(percentHealth * StartHealth);
  ScaleBar(StartHealth > 0 ? static_cast<float>(currentHealth) / StartHealth : 0);
  ActiveShieldRevive(kReviveShieldRequested);
}

// Lights the first currentBooster children of the bar, so level 3 shows children 0, 1 and 2 and
// hides the rest.
void PlayerClient::ShowBooster() {
  if (!UpgradeBar) return;
  for (int i = 0; i < UpgradeBar->childCount(); ++i) UpgradeBar->child(i).object().SetActive(i < currentBooster);
}

// Raises the level by one up to kMaxBooster; at the top nothing changes and nothing is sent.
void PlayerClient::UpBoosterWeapon() {
  if (currentBooster >= kMaxBooster) return;
  ++currentBooster;
  ShowBooster();
  if (Publishing()) {
    KZVPlayer::PlayerData().PvPInfo.booster = currentBooster;
    PhotonClient::PhotonClientApi().SendBattleCustomDataPlayer();
  }
  BaseShipWeapon* w = ActiveWeapon();
  // During the super power the level, bar and network figure still rise, but the weapon itself is
  // not upgraded here.
  if (!w || w->isSuper) return;
  w->UpgradeWeapon(currentBooster);
}

// Raises just the stored level, within the same limit. The bar and the active weapon are not
// touched.
void PlayerClient::UpgradeClick() {
  if (currentBooster <= kMaxBooster - 1) ++currentBooster;
}

// Choosing the ship that is already flying counts as a booster instead of a switch.
void PlayerClient::SwitchMainShip(int index) {
  BaseShipWeapon* next = Weapon(index);
  if (!next) return;
  if (index == CurrentMainShip && next->object().activeSelf()) {
    UpBoosterWeapon();
    return;
  }
  if (imgCountdownSuper && imgCountdownSuper->transform().parent())
    imgCountdownSuper->transform().parent()->object().SetActive(false);
  // A switch ends the super power for the incoming ship. The old ship must be found and hidden
  // before CurrentMainShip changes, since ActiveWeapon depends on that index.
  next->isSuper = false;
  if (BaseShipWeapon* old = ActiveWeapon()) old->object().SetActive(false);
  next->booster = currentBooster;
  next->object().SetActive(true);
  CurrentMainShip = index;
}

// All escorts are hidden before the new one shows, so one flies at a time. Unlike the main ship,
// picking the current escort again does nothing.
void PlayerClient::SwitchTinyShip(int index) {
  BaseTinyShip* next = TinyShip(index);
  if (!next || next->object().activeSelf()) return;
  for (auto& o : listTinyShip)
    if (o) o->SetActive(false);
  next->object().SetActive(true);
}

// A main ship that is switched on keeps its figures; new data is taken just by one that is off.
// UpdateDamageTinyShip makes no such distinction.
void PlayerClient::UpdateDamageMainShip(int index, int level) {
  BaseShipWeapon* w = Weapon(index);
  if (w && !w->object().activeSelf()) w->GetDataOtherPlayer(level);
}

void PlayerClient::UpdateDamageTinyShip(int index, int level) {
  if (BaseTinyShip* t = TinyShip(index)) t->GetDataOtherPlayer(level);
}

void PlayerClient::StartSuperPower() {
  BaseShipWeapon* w = ActiveWeapon();
  if (!w || w->isSuper) return;
  w->isSuper = true;
  // A ship switch or StopFire clears isSuper but leaves the old countdown running. Unless stopped
  // here, it would cut the new super power short.
  StopRoutine(coroutineSuper);
  coroutineSuper = StartRoutine(SuperCountdown());
  w->StartSuper();
}

// Counts the super power down and drives its HUD widget; the mirrored copy waits the same time
// without touching the HUD.
Routine PlayerClient::SuperCountdown() {
  if (isOtherPlayer) {
    co_await Seconds(kSuperSeconds);
  } else {
    Object* widget = imgCountdownSuper && imgCountdownSuper->transform().parent()
                         ? &imgCountdownSuper->transform().parent()->object()
                         : nullptr;
    if (widget) widget->SetActive(true);
    for (float t = kSuperSeconds; t > 0; t -= Time::delta()) {
      // The fill is the share of time left, so 2.5 s of 5 shows 0.5.
      if (imgCountdownSuper) imgCountdownSuper->fillAmount = t / kSuperSeconds;
      co_await NextFrame();
    }
    if (imgCountdownSuper) imgCountdownSuper->fillAmount = 0;
    if (widget) widget->SetActive(false);
  }
  // Clears the flag on the weapon that is active now, which may differ from the one that started
  // the power.
  if (BaseShipWeapon* w = ActiveWeapon()) w->isSuper = false;
}

void PlayerClient::StopSpawnBulletMainShip() {
  if (BaseShipWeapon* w = ActiveWeapon()) w->PauseFire();
}

// BaseTinyShip's StopFire is empty by default, so an escort goes quiet just when its kind
// overrides it.
void PlayerClient::StopSpawnBulletTinyShip() {
  for (auto& o : listTinyShip)
    if (o && o->activeSelf())
      if (auto* t = o->Get<BaseTinyShip>()) t->StopFire();
}

// Goes further than StopSpawnBulletMainShip: besides pausing the main weapon it ends the super
// power and hides its widget. ContinueFire restarts the fire but does not bring that power back.
void PlayerClient::StopFire() {
  if (imgCountdownSuper && imgCountdownSuper->transform().parent())
    imgCountdownSuper->transform().parent()->object().SetActive(false);
  if (BaseShipWeapon* w = ActiveWeapon()) {
    w->isSuper = false;
    w->PauseFire();
  }
}

void PlayerClient::ContinueFire() {
  if (BaseShipWeapon* w = ActiveWeapon()) w->StartFire();
  for (auto& o : listTinyShip)
    if (o && o->activeSelf())
      if (auto* t = o->Get<BaseTinyShip>()) t->ResumeFire();
}

// The routine keeps its own copy of the action while it waits. No handle is stored, so calls
// overlap freely and each runs its own action after its own delay.
void PlayerClient::DelayAction(float seconds, std::function<void()> action) {
  StartRoutine(Delayed(seconds, std::move(action)));
}

Routine PlayerClient::Delayed(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  if (action) action();
}

// Clears what a help box lock may have left on the HUD, provided boxes remain. OnDisable does the
// same for the bomb button.
void PlayerClient::OnEnable() {
  if (!isOtherPlayer && totalHelpBox > 0) {
    if (imgCountdownHelpBox) {
      imgCountdownHelpBox->fillAmount = 0;
      imgCountdownHelpBox->object().SetActive(false);
    }
    if (btn_HelpBox) btn_HelpBox->interactable = true;
  }
}

void PlayerClient::OnDisable() {
  if (!isOtherPlayer) {
    if (imgCountdownSuper) {
      imgCountdownSuper->fillAmount = 0;
      if (imgCountdownSuper->transform().parent()) imgCountdownSuper->transform().parent()->object().SetActive(false);
    }
    if (imgCountdownBomb) {
      imgCountdownBomb->fillAmount = 0;
      imgCountdownBomb->object().SetActive(false);
    }
    if (btn_Bomb && totalBomb > 0) btn_Bomb->interactable = true;
  }
  // The flag must not outlive the component's active time, because StartSuperPower refuses to
  // start while it is set.
  if (BaseShipWeapon* w = ActiveWeapon()) w->isSuper = false;
  is_died = false;
}

// Item kinds are not contiguous, so each range is shifted to a list index: kind 6 is escort 1,
// kind 16 is main ship 7 (16 - 14 + 5) and kind 21 is escort 5 (21 - 20 + 4). A kind outside the
// listed ones, such as -1, does nothing.
void PlayerClient::ApplyItem(int type, bool autoShield) {
  constexpr int kMainFirst = 0, kMainLast = 4, kTinyFirst = 5, kTinyLast = 7, kUpgrade = 8, kHealth = 9, kShield = 10,
                kSuper = 12, kTiny4 = 13, kMain6 = 14, kMain10 = 18, kTiny5 = 20, kTiny8 = 23;
  if (type >= kMainFirst && type <= kMainLast)
    SwitchMainShip(type);
  else if (type >= kTinyFirst && type <= kTinyLast)
    SwitchTinyShip(type - kTinyFirst);
  else if (type == kUpgrade)
    UpBoosterWeapon();
  else if (type == kHealth)
    AddHealth(static_cast<int>(RemoteConfigWrapper::Instance()
                                   .GetValue(RemoteConfigWrapper::ConstantValue::TAG_EXTRA_HEALTH_BONUS)
                                   .LongValue()));
  else if (type == kShield && autoShield) {
    // An automatic shield starts at once and spends no charge. The earlier timer must stop first,
    // or its end would drop the protection while the new one still runs.
    StopRoutine(coroutineShield);
    coroutineShield = StartRoutine(ShieldTimer(kShieldRequested));
  } else if (type == kShield) {
    // Counted in both fields, so that using it later spends the pickup and not the player's saved
    // stock.
    ++totalShield, ++pickedupShield;
    SetButton(btn_Shield.get(), totalShield);
  } else if (type == kSuper)
    StartSuperPower();
  else if (type == kTiny4)
    SwitchTinyShip(3);
  else if (type >= kMain6 && type <= kMain10)
    SwitchMainShip(type - kMain6 + 5);
  else if (type >= kTiny5 && type <= kTiny8)
    SwitchTinyShip(type - kTiny5 + 4);
}

// Items are applied and then returned to the pool; the despawn comes last because the hooks still
// read the object. Other collectables go to the pickup hook, which receives the tag and the
// object.
void PlayerClient::OnTriggerEnter(Collider& other) {
  if (isOtherPlayer) return;
  Object& o = other.object();
  if (o.CompareTag("item")) {
    if (PlayerLinks::addScore) PlayerLinks::addScore(5);
    int type = PlayerLinks::itemType ? PlayerLinks::itemType(o) : -1;
    ApplyItem(type, PlayerLinks::itemAutoShield && PlayerLinks::itemAutoShield(o));
    PlayerLinks::GetItemSound();
    Pool::Despawn(o);
    return;
  }
  if (o.CompareTag("coin") || o.CompareTag("gem") || o.CompareTag("ShipCard") || o.CompareTag("EnergyArena"))
    if (PlayerLinks::pickup) PlayerLinks::pickup(o.tag(), o);
}

// Support items.

void PlayerClient::SetButton(Button* button, int count) {
  if (!button) return;
  button->interactable = count > 0;
  if (auto* text = button->object().GetInChildren<Text>(true)) text->text = std::to_string(count);
}

// Sets the charges at the start. A chosen item gives 1 in the arena and otherwise the saved count
// up to 3; campaign modes add one that counts as picked up. With 7 saved and chosen, a campaign
// starts at 4, while an item not chosen starts at 1.
void PlayerClient::CheckShieldBomb() {
  bool arena = StaticVariable::playmode() == PlayMode::ARENA;
  auto charges = [&](bool chosen, const char* key) {
    if (!chosen) return 0;
    return arena ? 1 : std::min(static_cast<int>(Engine::prefs().GetInt(key)), kMaxStockCharges);
  };
  totalShield = charges(StaticVariable::bUsedShield, "shield");
  totalBomb = charges(StaticVariable::bUsedBomd, "bomb");
  PlayMode m = StaticVariable::playmode();
  if (m == PlayMode::CAMPAIGN_NORMAL || m == PlayMode::CAMPAIGN_HARD || m == PlayMode::CAMPAIGN_CRAZY ||
      m == PlayMode::CAMPAIGN_TEAM) {
    ++totalShield, ++pickedupShield, ++totalBomb, ++pickedupBomb;
  }
  SetButton(btn_Shield.get(), totalShield);
  SetButton(btn_Bomb.get(), totalBomb);
}

void PlayerClient::ActiveShield() {
  if (totalShield <= 0) return;
  StopRoutine(coroutineShield);
  --totalShield;
  // Picked-up charges go first and leave the saved stock alone. Once they run out, a use outside
  // the arena takes one from the saved count.
  if (pickedupShield > 0)
    --pickedupShield;
  else if (StaticVariable::playmode() != PlayMode::ARENA)
    StaticFuntion::SetItemPrefs("shield", -1);
  SetButton(btn_Shield.get(), totalShield);
  coroutineShield = StartRoutine(ShieldTimer(kShieldRequested));
  FireBaseLogEvent::LogEventStringParameter("action_use_item", "item_type", "shield");
}

void PlayerClient::ActiveShieldRevive(float seconds) {
  StopRoutine(coroutineShield);
  coroutineShield = StartRoutine(ShieldTimer(seconds));
}

// Protects for 1.5 times the requested seconds and widens the collider meanwhile. The fill runs
// from a quarter to empty: for 5 requested, d is 7.5 and left / 30 starts at 0.25.
Routine PlayerClient::ShieldTimer(float requested) {
  UsingShield = true;
  NormalTime();
  auto* circle = Get<CircleCollider>();
  if (circle) circle->radius = kShieldRadius;
  if (ShieldObj) ShieldObj->SetActive(true);
  float d = kShieldLengthFactor * requested;
  if (imgCountdownShield) imgCountdownShield->fillAmount = kShieldFill;
  for (float left = d; left > 0;) {
    co_await NextFrame();
    left -= Time::delta();
    if (imgCountdownShield) imgCountdownShield->fillAmount = std::max(left, 0.f) / (4 * d);
  }
  if (ShieldObj) ShieldObj->SetActive(false);
  // If the training shield is still raised, the ship stays protected and the collider stays wide.
  UsingShield = trainingShieldUp;
  if (circle) circle->radius = trainingShieldUp ? kShieldRadius : kNormalRadius;
}

// Shows the shield object for a while but does not set UsingShield, so damage still counts.
void PlayerClient::ActiveShieldEffect(float seconds) {
  if (!ShieldObj) return;
  ShieldObj->SetActive(true);
  DelayAction(seconds, [this] {
    if (ShieldObj) ShieldObj->SetActive(false);
  });
}

void PlayerClient::ActiveShieldTrain() {
  trainingShieldUp = true;
  UsingShield = true;
  if (ShieldTraining) ShieldTraining->SetActive(true);
  if (auto* circle = Get<CircleCollider>()) circle->radius = kShieldRadius;
}

// The flag is cleared before the early return, so a button shield still running will remove the
// protection when its own timer ends.
void PlayerClient::BreakShieldTrain() {
  trainingShieldUp = false;
  if (ShieldTraining) ShieldTraining->SetActive(false);
  if (ShieldObj && ShieldObj->activeSelf()) return;  // the button's shield still runs
  UsingShield = false;
  if (auto* circle = Get<CircleCollider>()) circle->radius = kNormalRadius;
}

// Spends a bomb in the same order as a shield, pickups first. It tests the charge count alone;
// during the 3 s lock it is the disabled button that holds back a second press.
void PlayerClient::ActiveBomb() {
  if (totalBomb <= 0) return;
  NormalTime();
  PlayerLinks::Shake(kBombShakeSeconds, kBombShakeMagnitude, kBombShakePower);
  --totalBomb;
  if (pickedupBomb > 0)
    --pickedupBomb;
  else if (StaticVariable::playmode() != PlayMode::ARENA)
    StaticFuntion::SetItemPrefs("bomb", -1);
  SetButton(btn_Bomb.get(), totalBomb);
  // The training's free bomb is a lesson, not a use: it counts for no quest or achievement.
  bool lesson = EndGameLinks::trainingRunning && EndGameLinks::trainingRunning();
  if (!lesson && LevelLinks::dailyQuest) LevelLinks::dailyQuest("UseBomb", 1);
  if (!lesson && LevelLinks::achievement) LevelLinks::achievement("UseNuclearBomb", 1);
  if (superBomb) superBomb->SetActive(true);
  StopRoutine(coroutineBomb);
  coroutineBomb = StartRoutine(ButtonLock(imgCountdownBomb, btn_Bomb, &PlayerClient::totalBomb));
  FireBaseLogEvent::LogEventStringParameter("action_use_item", "item_type", "bomb");
}

// Takes a pointer to the counter rather than its value, so charges gained or spent during the lock
// are counted when the button is due to work again.
Routine PlayerClient::ButtonLock(Ref<ui::Image> fill, Ref<Button> button, int PlayerClient::*charges) {
  if (fill) fill->object().SetActive(true);
  if (button) button->interactable = false;
  for (float t = kLockSeconds; t > 0; t -= Time::delta()) {
    if (fill) fill->fillAmount = t / kLockSeconds;
    co_await NextFrame();
  }
  if (fill) fill->object().SetActive(false);
  if (button && this->*charges > 0) button->interactable = true;
}

// Shows the bomb alone: no charge is spent, the camera does not shake and no button is locked.
void PlayerClient::ActiveBombEffect() {
  if (superBomb) superBomb->SetActive(true);
}

void PlayerClient::SetFreeShield() {
  // Sets the count to exactly one and does not add to it, so repeating the lesson cannot pile up
  // charges.
  totalShield = 1;
  SetFreeButton(btn_Shield.get(), totalShield);
}

void PlayerClient::SetFreeBomb() {
  totalBomb = 1;
  SetFreeButton(btn_Bomb.get(), totalBomb);
}

void PlayerClient::SetFreeButton(Button* button, int count) {
  SetButton(button, count);
  if (!button) return;
  if (auto* image = button->object().Get<ui::Image>()) image->raycastTarget = true;
}

// A new box ends a running lock at once. Since the stopped routine can no longer enable the
// button, SetButton at the end does it from the new count.
void PlayerClient::AddHelpBox() {
  ++totalHelpBox;
  if (btn_HelpBox) {
    Object& button = btn_HelpBox->object();
    // A button already on screen pulses to show the new box.
    if (!button.activeSelf())
      button.SetActive(true);
    else if (auto* pulse = button.Get<Animator>())
      pulse->Play("AddHelpBox", 0, 0);
  }
  StopRoutine(coroutineCountDownHelpBox);
  if (imgCountdownHelpBox) imgCountdownHelpBox->object().SetActive(false);
  SetButton(btn_HelpBox.get(), totalHelpBox);
}

// Spends one box for a support ship or a heal. A draw below 50 calls the ship, but a ship already
// flying or a missing spawn hook turns the draw into a heal, so a box is not spent for nothing.
void PlayerClient::UsingHelpBox() {
  if (totalHelpBox <= 0) return;
  --totalHelpBox;
  SetButton(btn_HelpBox.get(), totalHelpBox);
  int r = Random::Range(0, 100);
  bool flying = PlayerLinks::supportShipActive && PlayerLinks::supportShipActive();
  if (r >= kHelpShipDraw || flying || !PlayerLinks::spawnSupportShip)
    AddHealth(Random::Range(kHelpHealMin, kHelpHealMax));
  else
    PlayerLinks::spawnSupportShip();
  // The lock starts after SetButton, which would otherwise enable the button again while boxes
  // remain.
  StopRoutine(coroutineCountDownHelpBox);
  coroutineCountDownHelpBox = StartRoutine(ButtonLock(imgCountdownHelpBox, btn_HelpBox, &PlayerClient::totalHelpBox));
}

SW_COMPONENT(PlayerClient);
SW_ACTION(PlayerClient, ActiveShield);
SW_ACTION(PlayerClient, ActiveBomb);
SW_ACTION(PlayerClient, UsingHelpBox);
SW_ACTION(PlayerClient, UpgradeClick);

}  // namespace sw
