// The battle scene's runner: loads the wave document of the play mode, runs its waves one after another, counts
// the enemies and kills, spills gold and pickups, ends a won level, and plays the endless mode as a chain of
// shuffled segments that each end in a boss.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/wave_level.hpp"
#include "platform/engine.hpp"

namespace sw {

// One per battle scene, reached through `instance`; it must wake before the player's ship.
class LevelManager : public Component {
 public:
  // One segment of the endless run: its waves (records of the loaded document), background and boss.
  struct SegmentEndless {
    std::vector<DataXMl::WaveData*> waves;
    int mapType = 0;
    int bossType = 0;
    int idFixedMapEndless = -1;
  };

  static inline Ref<LevelManager> instance;

  static constexpr int kBlackHoleId = 500;
  static constexpr int kCarrierId = 46;
  static constexpr float kDoneLevelDelay = 2;  // seconds from the last kill to the victory

  void Describe(Fields& f) override;

  void SpawnWave(int wave);
  void CheckTotalEnemyInWave();
  int totalEnemyKilled() const { return cntEnemyKilled; }
  void SetTotalEnemyKilled(int value);

  void SpawnGold(Vec2 position, int goldType, int minGold, int maxGold);
  void SpawnItem(Vec2 position, int dropCode);
  void DoneLevel();
  void BossEndLessDied();
  void onCollectStaticCoin() { ++staticCoinCollected; }
  int GetPercentCoinCollected() const;

  // The wave document's resource for the current run state, and the count of one orbit record's entries
  // that hold a wave open and of those left out of the destroyed percentage.
  static std::string WaveDocumentPath();
  static bool CountsInGame(int id);
  // After loading: resolves the orbits of every wave and counts the enemies of every wave and of the level.
  void CountEnemies();
  void BuildSegmentEndless();
  // The music of a selected level; empty for none. `draw` picks the endless key.
  static std::string MusicFor(int level, bool endless, int draw);

  Ref<Object> LevelBossObject;
  std::vector<Ref<Transform>> listEnemy;
  int totalEnemyActive = 0;
  int currentWave = 0;
  DataXMl::WaveLevel waveLevel;
  bool hasWaveLevel = false;
  std::vector<DataXMl::WaveOrbit> ListWaveOrbit;
  bool UnDamaged = true;
  int totalEnemyInGame = 0;
  int cntEnemyKilled = 0;
  bool PassLevel = false;
  double timestartLevel = 0;
  Ref<Object> Bg_BlackHole, Bg_Main;
  bool SkipWaveInBlackHole = false;
  Ref<Object> gobj_ContaintEnemy;
  RoutineHandle coroutineSpawnRescueBox, coroutineSpawnEnemies;
  int allStaticCoins = 0, staticCoinCollected = 0;

  // Endless.
  std::vector<SegmentEndless> listSegmentEndless;
  int current_segmentEndless = 0;
  std::vector<Ref<Object>> ListBackGround;
  std::vector<Ref<Object>> fixedMapsEndless;
  Ref<Object> currentFixedMapEndless, currentBossEndless;
  Ref<Object> CloudChangeBackground;
  float durationchangeBackground = 7;  // seconds; the cloud passes in and out in half of it each
  Ref<Object> bonustarAnimator;
  int countBossDie = 0;
  int RewardGemEndless = 2;
  bool levelEnded = false;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void ConnectEnemies();
  void CountPlay();
  bool LoadWaveDocument();
  void StartMiniLevel();
  void PlayWave(DataXMl::WaveData& wave);
  void EndWaves();
  void ChangeBackground();
  void ShowFixedMap();
  void ActivateBackground(int mapType);
  DataXMl::WaveData* CurrentWaveRecord();
  Routine SpawnEnemies(DataXMl::WaveData* wave, DataXMl::OrbitData* orbit);
  Routine SpawnRescueBox(std::vector<float> times);
  Routine FinishLevel();
  void SpawnEnemy(DataXMl::WaveData& wave, DataXMl::OrbitData& orbit, const DataXMl::EnemyData& entry);
  void SpawnEnvironment(DataXMl::OrbitData& orbit, const DataXMl::EnviromentData& entry);
  Object& MovingParent(float speed, float toY);
};

}  // namespace sw
