/*
 * Prepares a battle's shared data on waking and then serves spawn requests for explosions, coins,
 * gems, cards and pickups. OnWake publishes the instance, measures the view, derives the base
 * health from the play mode and stored upgrades, lists the owned ships and finally creates the
 * mode's own objects. The health and view size are static, so they outlive the hub. Spawn
 * operations mostly turn a code or name into an index of a template list, so the order of those
 * lists matters as much as their content.
 */
#include "foundation/data/general_data.hpp"

#include <algorithm>
#include <limits>

#include "foundation/data/health_enemy_table.hpp"
#include "foundation/state/static_variable.hpp"
#include "platform/render/scene/scene_camera.hpp"

namespace sw {
namespace {

constexpr int kTrialHealth = 200;
constexpr int kEndlessHealth = 900;
constexpr int kArenaHealth = 8500;
constexpr int kLastChallengeRow = 51;
constexpr float kGainEnemiesFactor = 1.5f;
constexpr float kLargestHealth = 2147483520.f;  // the largest float below 2^31

constexpr int kMainShipCount = 10, kTinyShipCount = 8;
// Indexed by ship, with the pickup code as value: main ship 5 has code 14.
constexpr std::array<int, kMainShipCount> kMainShipItems = {0, 1, 2, 3, 4, 14, 15, 16, 17, 18};
constexpr std::array<int, kTinyShipCount> kTinyShipItems = {5, 6, 7, 13, 20, 21, 22, 23};

// Pickup codes that SpawnItems hands out.
constexpr int kItemUpgrade = 8, kItemHealth = 9, kItemShield = 10, kItemSuperpower = 12;

// The order must match ExplosionPrefabs, because ExplosionIndex returns a name's position here as
// the index there.
constexpr std::array<std::string_view, GeneralData::kExplosionKinds> kExplosionNames = {
    "Explosion_Spark", "Explosion_Small", "Explosion_Medium", "Explosion_Big", "Explosion_Player", "Explosion_GunBoss"};

constexpr int kSmallGem = 0, kBigGem = 1;
constexpr int kMainShipCardChance = 70;  // percent
constexpr float kCardScatter = 1.f;      // world units
constexpr int kKindMainShip = 0, kKindTinyShip = 1;

constexpr float kRescueBoxMargin = 0.5f;   // world units outside the edge
constexpr float kRescueBoxSideBand = 1.f;  // world units below the top, for boxes from the sides
constexpr int kRescueBoxFromTop = 50;      // percent

// Joins prefix and index into the stored key, such as "StatusUpgradeMainShip3". FillShipLists
// takes 0 to mean the ship is not owned.
int StoredUpgrade(const char* prefix, int index) {
  return static_cast<int>(Engine::prefs().GetInt(std::string(prefix) + std::to_string(index)));
}

}  // namespace

SW_COMPONENT(GeneralData);

void GeneralData::Describe(Fields& f) {
  f("ListEnemyPrefabs", ListEnemyPrefabs)("ListEnvironmentPrefabs", ListEnvironmentPrefabs);
  f("ListItemPrefabs", ListItemPrefabs)("GoldPrefabs", GoldPrefabs)("GemPrefabs", GemPrefabs);
  f("ExplosionPrefabs", ExplosionPrefabs)("ListWarningPrefabs", ListWarningPrefabs)("BossPrefabs", BossPrefabs);
  f("EmptyPrefab", EmptyPrefab)("BlackHolePrefabs", BlackHolePrefabs)("LaserConnectPrefab", LaserConnectPrefab);
  f("ParentBulletPrefab", ParentBulletPrefab)("RescueBoxPrefab", RescueBoxPrefab);
  f("SupportShipPrefab", SupportShipPrefab)("PVPPrefab", PVPPrefab)("ARENAPrefab", ARENAPrefab);
  f("OtherPlayerPrefab", OtherPlayerPrefab)("EffectAddGoldPrefab", EffectAddGoldPrefab);
  f("txt_timecount", txt_timecount);
}

void GeneralData::OnWake() {
  instance = *this;
  MeasureScreen();
  RunState state{StaticVariable::playmode(), StaticVariable::Selected_Level, StaticVariable::LVL_PVP, false};
  if (state.playMode == PlayMode::CHALLENGE) {
    // Throws rather than assume the modifier is off, which would quietly give the challenge the
    // lower health.
    if (!isGainEnemies) throw EngineError("the battle data hub woke in a challenge that has no modifiers connected");
    state.gainEnemies = isGainEnemies();
  }
  int best = 0;
  for (int i = 0; i < kMainShipCount; ++i) best = std::max(best, StoredUpgrade("StatusUpgradeMainShip", i));
  // An empty result, as in a mini level, leaves the static value as it was.
  if (auto health = BaseHealthFor(state, HealthEnemyTable::Load().rows, best)) BaseHealthEnemy = *health;
  DebugLog("*****BaseHealthEnemy: " + std::to_string(BaseHealthEnemy) + "*****");
  FillShipLists();
  // Comes last so that the objects it creates can already use the instance, the view size, the
  // health and the ship lists.
  CreateModeObjects(state.playMode);
}

void GeneralData::MeasureScreen() {
  SceneCamera* camera = SceneCamera::Main();
  if (!camera) throw EngineError("the battle data hub needs a main camera");
  ScreenRangeY = camera->halfHeight;
  ScreenRangeX = ScreenRangeY * SceneCamera::kAspect;
}

void GeneralData::FillShipLists() {
  idItemMainship.assign(kMainShipItems.begin(), kMainShipItems.end());
  idItemTinyship.assign(kTinyShipItems.begin(), kTinyShipItems.end());
  // Unlike the assigned lists above, these two are appended to, so they are emptied first to avoid
  // duplicates.
  MainShipPossible.clear();
  TinyShipPossible.clear();
  for (int i = 0; i < kMainShipCount; ++i)
    if (StoredUpgrade("StatusUpgradeMainShip", i) != 0) MainShipPossible.push_back(kMainShipItems[i]);
  // The spelling "Tini" is part of the stored key; changing it would read other entries and lose
  // the owned ships.
  for (int i = 0; i < kTinyShipCount; ++i)
    if (StoredUpgrade("StatusUpgradeTiniShip", i) != 0) TinyShipPossible.push_back(kTinyShipItems[i]);
}

void GeneralData::CreateModeObjects(PlayMode playMode) {
  auto hideTimeCount = [&] {
    // Hides the text's parent, so whatever else sits under that parent disappears too. Only the
    // duel and arena branches call this; team modes keep the counter.
    if (Transform* parent = txt_timecount->transform().parent()) parent->object().SetActive(false);
  };
  if (playMode == PlayMode::PVP_MODE) {
    hideTimeCount();
    PVPPrefab.Instantiate(Vec2{}, 0.f);
  } else if (playMode == PlayMode::ARENA) {
    hideTimeCount();
    ARENAPrefab.Instantiate(Vec2{}, 0.f);
  } else if (playMode == PlayMode::CAMPAIGN_TEAM || playMode == PlayMode::BOSSEVENT_TEAM) {
    OtherPlayerPrefab.Instantiate(Vec2{}, 0.f);
  }
}

std::optional<int> GeneralData::BaseHealthFor(const RunState& state, const std::vector<int>& rows,
                                              int bestMainShipLevel) {
  switch (state.playMode) {
    case PlayMode::ONBOARDING:
      return At(rows, 0);
    case PlayMode::TRIAL:
      return kTrialHealth;
    case PlayMode::ENDLESS:
      return kEndlessHealth;
    case PlayMode::PVP_MODE:
      // Levels count from 1 and rows from 0, so duel level 1 reads row 0.
      return At(rows, static_cast<long>(state.pvpLevel) - 1);
    case PlayMode::ARENA:
      return kArenaHealth;
    case PlayMode::CHALLENGE: {
      // The upgrade level is itself the row, with nothing subtracted: level 3 reads row 3, and
      // levels above 51 all read row 51.
      int health = At(rows, std::min(bestMainShipLevel, kLastChallengeRow));
      if (state.gainEnemies) {
        float gained = static_cast<float>(health) * kGainEnemiesFactor;
        // Converting a float beyond the int range is undefined, so the result is capped first. A
        // health of 900 becomes 1350, while 1,500,000,000 would give 2.25 billion and is held at
        // the int maximum.
        health = gained >= kLargestHealth ? std::numeric_limits<int>::max() : static_cast<int>(gained);
      }
      return health;
    }
    case PlayMode::MINI_LEVEL:
      return std::nullopt;
    default:
      return At(rows, static_cast<long>(state.selectedLevel) - 1);
  }
}

std::optional<int> GeneralData::ExplosionIndex(std::string_view explosionType) {
  auto it = std::find(kExplosionNames.begin(), kExplosionNames.end(), explosionType);
  if (it == kExplosionNames.end()) return std::nullopt;
  return static_cast<int>(it - kExplosionNames.begin());
}

void GeneralData::SpawnExplosion(std::string_view explosionType, Vec2 position) {
  if (auto index = ExplosionIndex(explosionType)) Pool::Spawn(At(ExplosionPrefabs, *index), position, 0.f);
}

int GeneralData::SpawnCoinRun(int minGold, int maxGold, const std::function<void()>& spawnOne) {
  int spawned = 0;
  // The bound is drawn again before every coin, which favours shorter runs than one draw would.
  // With 2 and 5 the bound is 2, 3 or 4: two coins always come, the run ends there with chance
  // 1/3, at three coins with 4/9 and at four with 2/9.
  while (spawned < Random::Range(minGold, maxGold)) {
    spawnOne();
    ++spawned;
  }
  return spawned;
}

void GeneralData::SpawnGolds(Vec2 position, int goldType, int minGold, int maxGold) {
  const Template& coin = At(GoldPrefabs, goldType);
  SpawnCoinRun(minGold, maxGold, [&] { Pool::Spawn(coin, position, 0.f); });
}

void GeneralData::SpawnGems(Vec2 position, int gemType, int amount) {
  const Template& gem = At(GemPrefabs, gemType);
  for (int i = 0; i < amount; ++i) Pool::Spawn(gem, position, 0.f);
}

void GeneralData::SpawnShipCard(int indexCard, int kindOfShip, Vec2 position) {
  // Checked before the spawn, so a failure leaves no card in the scene without its picture.
  if (!setSpriteShipCard) throw EngineError("the ship-card pickup is not connected to the battle data hub");
  Object& card = Pool::Spawn(At(ListItemPrefabs, kShipCardItem), position, 0.f);
  setSpriteShipCard(card, indexCard, kindOfShip);
}

void GeneralData::SpawnGemsAndShipCards(Vec2 origin, int amountSmallGem, int amountBigGem, int amountShipCard) {
  SpawnGems(origin, kSmallGem, amountSmallGem);
  SpawnGems(origin, kBigGem, amountBigGem);
  for (int i = 0; i < amountShipCard; ++i) {
    // The draw gives 0 to 99, so 70 of the 100 values choose a main ship.
    bool mainShip = Random::Range(0, 100) < kMainShipCardChance;
    int index = mainShip ? Random::Range(0, kMainShipCount) : Random::Range(0, kTinyShipCount);
    // Each axis scatters on its own, filling a square: a card in a corner lies about 1.4 units
    // from the origin.
    float x = origin.x + Random::Range(-kCardScatter, kCardScatter);
    float y = origin.y + Random::Range(-kCardScatter, kCardScatter);
    SpawnShipCard(index, mainShip ? kKindMainShip : kKindTinyShip, {x, y});
  }
}

void GeneralData::SpawnItems(Vec2 position, int type) {
  // The type is both the pickup code and the index into ListItemPrefabs. The check keeps other
  // codes, ship cards among them, from spawning here, since a card also needs its picture set by
  // SpawnShipCard.
  if (type == kItemUpgrade || type == kItemHealth || type == kItemShield || type == kItemSuperpower)
    Pool::Spawn(At(ListItemPrefabs, type), position, 0.f);
}

void GeneralData::SpawnRescueBox() {
  Vec2 at;
  if (Random::Range(0, 100) < kRescueBoxFromTop) {
    // With a half height of 5 the box starts at y = 5.5, anywhere across the width.
    at = {Random::Range(-ScreenRangeX, ScreenRangeX), ScreenRangeY + kRescueBoxMargin};
  } else {
    bool right = Random::Range(0, 2) == 1;
    // From a side, x lies 0.5 beyond the edge and y within the top unit of the view, 4 to 5 for a
    // half height of 5.
    at = {right ? ScreenRangeX + kRescueBoxMargin : -ScreenRangeX - kRescueBoxMargin,
          Random::Range(ScreenRangeY - kRescueBoxSideBand, ScreenRangeY)};
  }
  Pool::Spawn(RescueBoxPrefab, at, 0.f);
}

}  // namespace sw
