// The battle scene's data hub: the templates a battle spawns, its base enemy health, the play area's size, and
// the spawn operations that enemies, bosses, gift boxes and the level runner call.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/state/play_mode.hpp"
#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"

namespace sw {

class Text;

// One per battle scene, reached through `instance`.
class GeneralData : public Component {
 public:
  // What the hub reads of the run state when it wakes: the play mode, the 1-based campaign and duel levels, and
  // the challenge's gain-enemies modifier.
  struct RunState {
    PlayMode playMode = PlayMode::CAMPAIGN_NORMAL;
    int selectedLevel = 1;
    int pvpLevel = 1;
    bool gainEnemies = false;
  };
  // The challenge's gain-enemies modifier, connected by the challenge modes; a hub that wakes in a challenge
  // before it is connected fails its wake.
  static inline bool (*isGainEnemies)() = nullptr;
  // Tells a spawned ship-card pickup which card it shows (index, kind: 0 main ship, 1 tiny ship); connected by
  // the ship-card pickup.
  static inline void (*setSpriteShipCard)(Object& card, int indexCard, int kindOfShip) = nullptr;

  static inline Ref<GeneralData> instance;
  static inline int BaseHealthEnemy = 0;
  static inline float ScreenRangeX = 0, ScreenRangeY = 0;  // half width and height of the view, world units

  static constexpr int kShipCardItem = 19;
  static constexpr int kExplosionKinds = 6;

  std::vector<Template> ListEnemyPrefabs, ListEnvironmentPrefabs, ListItemPrefabs;
  std::vector<Template> GoldPrefabs, GemPrefabs, ExplosionPrefabs, ListWarningPrefabs, BossPrefabs;
  Template EmptyPrefab, BlackHolePrefabs, LaserConnectPrefab, ParentBulletPrefab, RescueBoxPrefab, SupportShipPrefab;
  Template PVPPrefab, ARENAPrefab, OtherPlayerPrefab, EffectAddGoldPrefab;
  Ref<Text> txt_timecount;

  // Pickup codes of main ships 0-9 and tiny ships 0-7, and of the ships the player owns, in ship order.
  std::vector<int> idItemMainship, idItemTinyship, MainShipPossible, TinyShipPossible;

  void Describe(Fields& f) override;

  // "Explosion_Spark" 0 to "Explosion_GunBoss" 5 of ExplosionPrefabs; any other name spawns nothing.
  void SpawnExplosion(std::string_view explosionType, Vec2 position);
  void SpawnGolds(Vec2 position, int goldType, int minGold, int maxGold);
  void SpawnGems(Vec2 position, int gemType, int amount);
  void SpawnShipCard(int indexCard, int kindOfShip, Vec2 position);
  // A defeated boss's shower: the gems at the origin, then each card a main-ship card (70 %) or a tiny-ship one,
  // scattered up to a unit around it.
  void SpawnGemsAndShipCards(Vec2 origin, int amountSmallGem, int amountBigGem, int amountShipCard);
  // Spawns the upgrade, health, shield and super-power pickups; any other type spawns nothing.
  void SpawnItems(Vec2 position, int type);
  // A rescue box just outside the top edge, or the left or right edge near the top.
  void SpawnRescueBox();

  // The explosion entry of a name; nothing for a name that is not an explosion.
  static std::optional<int> ExplosionIndex(std::string_view explosionType);
  // The coin rule: before each coin a bound is drawn in [minGold, maxGold); the run stops once the coins
  // already spawned reach it. Returns how many were spawned.
  static int SpawnCoinRun(int minGold, int maxGold, const std::function<void()>& spawnOne);
  // The battle's base enemy health by mode; nothing in a mini level, whose runner sets it.
  // `bestMainShipLevel` is the highest upgrade level among the main ships.
  static std::optional<int> BaseHealthFor(const RunState& state, const std::vector<int>& rows, int bestMainShipLevel);

 private:
  void OnWake() override;
  void MeasureScreen();
  void FillShipLists();
  void CreateModeObjects(PlayMode playMode);
};

}  // namespace sw
