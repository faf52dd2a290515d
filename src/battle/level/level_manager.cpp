/*
 * Runs a battle's waves, from the play mode's wave document to the boss or the victory. Loading
 * the document resolves the orbits and counts the enemies, which has to happen before the first
 * wave is played. Enemies report back through the calls installed on waking; when the active count
 * of a wave reaches zero, the next wave starts. Endless mode deals the same waves into shuffled
 * segments that end with a boss, and the boss's death leads over a background change to the next
 * segment. Quests, the victory and the special modes are reached through LevelLinks, whose calls
 * are tested before use.
 */
#include "battle/level/level_manager.hpp"

#include <algorithm>
#include <cmath>

#include "battle/damage/health_manager.hpp"
#include "battle/enemy/enemy.hpp"
#include "battle/enemy/enemy_links.hpp"
#include "battle/level/level_links.hpp"
#include "foundation/data/general_data.hpp"
#include "foundation/data/gladiator_data.hpp"
#include "foundation/data/health_enemy_table.hpp"
#include "foundation/data/text_resources.hpp"
#include "foundation/data/xml_manager.hpp"
#include "foundation/scenery/move_to_orbit.hpp"
#include "foundation/scenery/orbit.hpp"
#include "foundation/services/analytics/fire_base_log_event.hpp"
#include "foundation/sound/audio_config.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/static_variable.hpp"
#include "multiplayer/kzv_player.hpp"
#include "multiplayer/photon_client.hpp"

namespace sw {
namespace {

constexpr float kPhysicsStep = 0.02f;  // seconds
constexpr int kSummonWarGameType = 106;
constexpr float kEnemyParentTargetY = -25, kEnvironmentParentTargetY = -15;
constexpr float kCloudY = 21;
constexpr int kSegmentWaves = 3;
// Map types of the endless waves: 0 to 2 are the ordinary maps, 3 forms three-wave segments of its
// own, and 4, 5 and 6 give one single-wave segment each, the last two with a fixed map.
constexpr int kOrdinaryMaps = 3, kSegmentMap = 3, kSingleMap = 4, kFixedMapA = 5, kFixedMapB = 6;
// An index into BossPrefabs, apart from the indices 0 to 3 and 5 to 7 that BuildSegmentEndless
// shuffles.
constexpr int kSingleBoss = 4;
// Drop codes of SpawnItem and the pickups they give.
constexpr int kItemUpgrade = 8, kItemHealth = 9, kItemShield = 10, kItemBoom = 11, kItemSuperpower = 12;

bool Is(PlayMode mode) { return StaticVariable::playmode() == mode; }

bool OnlineMatch() { return Is(PlayMode::PVP_MODE) || Is(PlayMode::ARENA); }

// The arena boss of the match: its arena record and boss id are checked against the arena table, and a bad one
// counts as none.
std::optional<Template> ArenaBoss() {
  const Battle& battle = KZVPlayer::PlayerData().Battle;
  if (!Is(PlayMode::ARENA) || battle.arenaBossID < 0) return std::nullopt;
  const auto& arenas = GladiatorData::GetData().arenas;
  if (battle.arena_index < 0 || battle.arena_index >= static_cast<int>(arenas.size())) return std::nullopt;
  // The match's arenaBossID is a position in this list, not the boss id itself: with bossIDs {4,
  // 9}, position 1 gives boss 9.
  const auto& bosses = arenas[static_cast<size_t>(battle.arena_index)].bossIDs;
  if (battle.arenaBossID >= static_cast<int>(bosses.size())) return std::nullopt;
  if (!LevelLinks::arenaBossPrefab) return std::nullopt;
  return LevelLinks::arenaBossPrefab(battle.arena_index, bosses[static_cast<size_t>(battle.arenaBossID)]);
}

void Quest(const char* key) {
  if (LevelLinks::dailyQuest) LevelLinks::dailyQuest(key, 1);
}
void Achievement(const char* key) {
  if (LevelLinks::achievement) LevelLinks::achievement(key, 1);
}

template <class T>
void Shuffle(std::vector<T>& list) {
  StaticFuntion::ShuffleList(list);
}

}  // namespace

SW_COMPONENT(LevelManager);

void LevelManager::Describe(Fields& f) {
  f("LevelBossObject", LevelBossObject, kOptional)("ListWaveOrbit/wave", ListWaveOrbit);
  f("Bg_BlackHole", Bg_BlackHole, kOptional)("Bg_Main", Bg_Main, kOptional);
  f("ListBackGround", ListBackGround)("fixedMapsEndless", fixedMapsEndless);
  f("CloudChangeBackground", CloudChangeBackground, kOptional)("bonustarAnimator", bonustarAnimator, kOptional);
  f("durationchangeBackground", durationchangeBackground)("RewardGemEndless", RewardGemEndless);
}

void LevelManager::OnWake() {
  // The time scale is global, so a value left over from before, such as the zero of a pause, would
  // otherwise freeze this battle.
  Time::SetScale(1);
  Time::SetPhysicsStep(kPhysicsStep);
  timestartLevel = Time::time();
  instance = *this;
  UnDamaged = true;
  // The boss counts as one enemy of the game; CountEnemies later adds those of the waves to it.
  if (LevelBossObject || ArenaBoss()) ++totalEnemyInGame;
  std::string music = MusicFor(StaticVariable::Selected_Level, Is(PlayMode::ENDLESS), Random::Range(0, 6));
  if (!music.empty()) {
    if (AudioManager* audio = AudioManager::instance.get()) {
      audio->StopSound(AudioConfig::bgHome);
      audio->PlaySound(music);
    }
  }
  ConnectEnemies();
  ConnectNeighbours();
}

void LevelManager::OnDestroy() {
  // A runner that has already been replaced leaves the link alone. The other calls may stay
  // installed, since they test `instance` themselves.
  if (instance.get() == this) EnemyLinks::Get().levelRunner = nullptr;
}

// The calls through which enemies reach the running level.
void LevelManager::ConnectEnemies() {
  auto& e = EnemyLinks::Get();
  // The calls look up `instance` each time instead of capturing this runner, so they follow the
  // runner that woke last.
  e.levelRunner = [] { return instance.get() != nullptr; };
  e.levelStartTime = [] { return instance ? instance->timestartLevel : 0.0; };
  e.addTarget = [](Transform& t) {
    if (instance) instance->listEnemy.emplace_back(t);
  };
  e.removeTarget = [](Transform& t) {
    if (!instance) return;
    auto& list = instance->listEnemy;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<Transform>& r) { return r.get() == &t; }),
               list.end());
  };
  e.countKill = [] {
    // Goes through the setter, which also sends the kill percentage in an online match.
    if (instance) instance->SetTotalEnemyKilled(instance->totalEnemyKilled() + 1);
  };
  e.checkTotalEnemyInWave = [] {
    if (instance) instance->CheckTotalEnemyInWave();
  };
  e.spawnGold = [](Vec2 at, int kind, int min, int max) {
    if (instance) instance->SpawnGold(at, kind, min, max);
  };
  e.spawnItem = [](Vec2 at, int code) {
    if (instance) instance->SpawnItem(at, code);
  };
}

// Level ranges come first, so the random draw matters only for an endless battle at a level
// outside them. Level 45 gives the track of 6 to 10; level 30 gives an empty name outside endless
// mode, and OnWake then leaves the music as it is. Of the draws 0 to 5, two lead to the first
// track.
std::string LevelManager::MusicFor(int level, bool endless, int draw) {
  if (level >= 1 && level <= 5) return AudioConfig::bglevel1_5;
  if ((level >= 6 && level <= 10) || (level >= 39 && level <= 52)) return AudioConfig::bglevel6_10;
  if (level >= 11 && level <= 15) return AudioConfig::bglevel11_15;
  if (level >= 16 && level <= 20) return AudioConfig::bglevel16_20;
  if (level >= 21 && level <= 28) return AudioConfig::bglevel21_28;
  if (!endless) return {};
  switch (draw) {
    case 0:
    case 2:
      return AudioConfig::bglevel1_5;
    case 1:
      return AudioConfig::bglevel6_10;
    case 3:
      return AudioConfig::bglevel11_15;
    case 4:
      return AudioConfig::bglevel16_20;
    default:
      return AudioConfig::bglevel21_28;
  }
}

void LevelManager::OnStart() {
  if (LevelLinks::onStart) LevelLinks::onStart();
  StaticVariable::playmodeBefore = StaticVariable::playmode();
  // Boss events stop here: they are not counted as plays and load no wave document.
  if (Is(PlayMode::BOSS_EVENT) || Is(PlayMode::BOSSEVENT_TEAM)) return;
  currentWave = 0;
  // Has to come before the endless build below, which changes Choose_difficultly, the value that
  // decides which difficulty quest is counted.
  CountPlay();
  if (Is(PlayMode::MINI_LEVEL)) return StartMiniLevel();
  if (Is(PlayMode::CHALLENGE)) {
    if (LevelLinks::beginChallenge) LevelLinks::beginChallenge(*this);
    return;
  }
  // False means an unreadable document. A missing one returns true, so that SpawnWave can still
  // show the boss.
  if (!LoadWaveDocument()) return;
  if (Is(PlayMode::ENDLESS)) {
    BuildSegmentEndless();
    StaticVariable::Choose_difficultly = 0;  // the first cycle plays on normal
    if (!listSegmentEndless.empty()) ActivateBackground(listSegmentEndless.front().mapType);
    ShowFixedMap();
  }
  SpawnWave(currentWave);
}

void LevelManager::CountPlay() {
  // Trial and onboarding battles count towards no quest or achievement. Otherwise one play adds to
  // several keys at once, as the counts of three and of five are kept separately.
  if (Is(PlayMode::TRIAL) || Is(PlayMode::ONBOARDING)) return;
  Quest("TotalPlayed3Times");
  Quest("TotalPlayed5Times");
  Achievement("TotalPlayedTimes");
  if (StaticVariable::Choose_difficultly == 2) Quest("PlayCrazyMode");
  if (StaticVariable::Choose_difficultly == 1) Quest("PlayHardMode");
  if (StaticVariable::bUsedDoubleCoin) Quest("UseX2Gold");
  if (StaticVariable::bUsedBooster) {
    Quest("Use3Booster");
    Quest("Use5Booster");
  }
}

void LevelManager::StartMiniLevel() {
  const int level = StaticVariable::Selected_Level;
  std::string name = "MiniLevels/PrefabMiniLevel" + std::to_string(level);
  if (!Templates::Has(name)) {
    DebugLog("Not found prefab of PrefabMiniLevel" + std::to_string(level) + " in assets Prefab/Resources/MiniLevels!");
    return;
  }
  Object& mini = Template(name).Instantiate();
  if (LevelLinks::beginMiniLevel) LevelLinks::beginMiniLevel(*this, mini);
}

// A test level name overrides the play mode. Otherwise the mode picks the document: arena index 2
// at level 7 gives "ArenaLevels/Arena2_Level7". Modes without a case of their own use the selected
// level, where LVL_5 has a separate document for difficulty 0.
std::string LevelManager::WaveDocumentPath() {
  if (!GameConfig::testLevelName.empty()) return "ArenaLevels/" + GameConfig::testLevelName;
  const Battle& battle = KZVPlayer::PlayerData().Battle;
  switch (StaticVariable::playmode()) {
    case PlayMode::TRIAL:
      return "AllLevel/Leveltrial1";
    case PlayMode::ENDLESS:
      return "AllLevel/LevelEndless";
    case PlayMode::ONBOARDING:
      return "AllLevel/level_onboarding";
    case PlayMode::PVP_MODE:
      return "AllLevel/Level" + std::to_string(StaticVariable::LVL_PVP);
    case PlayMode::ARENA:
      if (battle.gameType == kSummonWarGameType)
        return "ArenaLevels/" + (LevelLinks::summonerSceneName ? LevelLinks::summonerSceneName(battle.level) : "");
      return "ArenaLevels/Arena" + std::to_string(battle.arena_index) + "_Level" + std::to_string(battle.level);
    default:
      if (StaticVariable::Selected_Level == StaticVariable::LVL_5 && StaticVariable::Choose_difficultly == 0)
        return "AllLevel/Level5_normal";
      return "AllLevel/Level" + std::to_string(StaticVariable::Selected_Level);
  }
}

bool LevelManager::LoadWaveDocument() {
  // A scene with no wave paths at all is a stage for its boss alone: it plays no document's waves, whatever the
  // level it stands in for, and the first SpawnWave shows the boss.
  if (ListWaveOrbit.empty()) return true;
  std::string path = WaveDocumentPath();
  auto text = TextResources::Find(path);
  if (!text) {
    DebugLog("Error load level xml! Please check mode: \"" + std::string(PlayModeName(StaticVariable::playmode())) +
             "\"!");
    return true;  // no waves: the first SpawnWave shows the boss
  }
  try {
    waveLevel = DataXMl::XMLManager::LoadDataLevelInGame(*text, path);
  } catch (const ContentError& error) {
    ReportError(path, error.what());
    return false;  // an unreadable document starts nothing
  }
  // Tells a loaded document, even one without waves, from none at all: SpawnWave goes on to
  // EndWaves for the first and merely shows the scene's boss for the second.
  hasWaveLevel = true;
  CountEnemies();
  return true;
}

// Tells whether an enemy id counts towards totalEnemyInGame, the base of the kill percentage. The
// ids left out here still count within their wave.
bool LevelManager::CountsInGame(int id) {
  bool special = (id >= 9 && id <= 14) || id == 19 || id == 23 || id == 37 || id == 40 || (id >= 46 && id <= 49) ||
                 id == kBlackHoleId;
  return !special;
}

// Ties the document to the scene and counts its enemies. The wave id picks an entry of
// ListWaveOrbit and the orbit id a path within it; the spawn routines later read the path from the
// orbit record.
void LevelManager::CountEnemies() {
  for (DataXMl::WaveData& wave : waveLevel.waves) {
    int count = 0;
    for (DataXMl::OrbitData& orbit : wave.orbits) {
      const auto& paths = At(ListWaveOrbit, wave.id).orbit;
      orbit.orbit = At(paths, orbit.id);
      for (const DataXMl::EnemyData& entry : orbit.enemys) {
        if (entry.IsGap()) continue;
        ++count;
        // Taken off here because the whole wave count is added below. Ten entries with one gap and
        // two special ids give a wave count of 9 and raise the game total by 7.
        if (!CountsInGame(entry.id)) --totalEnemyInGame;
      }
    }
    // PlayWave counts down from this number, special ids included, so the wave is not over before
    // they have been reported too.
    wave.totalEnemyInwave = count;
    totalEnemyInGame += count;
  }
}

// Starts the wave of the given index. Endless mode reads it from the current segment; other modes
// read it from the document, or show the scene's boss alone when none was loaded.
void LevelManager::SpawnWave(int wave) {
  if (Is(PlayMode::ENDLESS) && !listSegmentEndless.empty()) {
    StopRoutine(coroutineSpawnRescueBox);
    StopRoutine(coroutineSpawnEnemies);
    SegmentEndless& segment = At(listSegmentEndless, current_segmentEndless);
    // One past the last wave stands for the boss: in a segment of three waves, indices 0 to 2 play
    // waves and index 3 brings the boss.
    if (wave == static_cast<int>(segment.waves.size())) {
      Object& boss = At(GeneralData::instance->BossPrefabs, segment.bossType).Instantiate(Vec2{}, 0.f);
      currentBossEndless = boss;
      if (boss.transform().childCount() > 0) boss.transform().child(0).object().SetActive(true);
      // The counter rises only when the boss dies, so adding one here gives this event the same
      // number as the one logged at the boss's death.
      FireBaseLogEvent::EventPlayEndlessBoss(countBossDie + 1);
      return;
    }
    PlayWave(*At(segment.waves, wave));
    return;
  }
  if (!hasWaveLevel) {
    if (LevelBossObject) LevelBossObject->SetActive(true);
    return;
  }
  // Running past the last wave ends the wave part; a document with no waves gets here on the first
  // call.
  if (wave >= static_cast<int>(waveLevel.waves.size())) return EndWaves();
  StopRoutine(coroutineSpawnRescueBox);
  StopRoutine(coroutineSpawnEnemies);
  DataXMl::WaveData& record = waveLevel.waves[static_cast<size_t>(wave)];
  PlayWave(record);
  // Black-hole wave check: the wave inside the hole is skipped unless the player is drawn in.
  bool blackHole = false;
  for (const auto& orbit : record.orbits)
    for (const auto& entry : orbit.enemys) blackHole = blackHole || entry.id == kBlackHoleId;
  // The flag makes CheckTotalEnemyInWave advance by two: a black hole in wave 4 leads on to wave
  // 6. It is not set while the black-hole background is showing.
  if (blackHole && !(Bg_BlackHole && Bg_BlackHole->activeSelf())) SkipWaveInBlackHole = true;
}

// Prefers the scene's own boss, then the arena's boss. Only without either is the level done at
// once; otherwise DoneLevel has to be called later.
void LevelManager::EndWaves() {
  if (LevelBossObject) {
    LevelBossObject->SetActive(true);
    FireBaseLogEvent::EventPlayBoss(StaticVariable::Selected_Level, StaticVariable::Choose_difficultly);
  } else if (auto boss = ArenaBoss()) {
    Object& made = boss->Instantiate();
    if (made.transform().childCount() > 0) made.transform().child(0).object().SetActive(true);
  } else {
    DoneLevel();
  }
}

void LevelManager::PlayWave(DataXMl::WaveData& wave) {
  // Set before the spawn routines start, so that every enemy they bring out is counted down from
  // the full number.
  totalEnemyActive = wave.totalEnemyInwave;
  coroutineSpawnRescueBox = StartRoutine(SpawnRescueBox(wave.SpawnBoxTimes()));
  // The orbits run side by side, each waiting for its own start time.
  for (DataXMl::OrbitData& orbit : wave.orbits) coroutineSpawnEnemies = StartRoutine(SpawnEnemies(&wave, &orbit));
}

void LevelManager::CheckTotalEnemyInWave() {
  // Only the step that lands exactly on zero moves on. Reports beyond it take the count below zero
  // and start no second wave.
  if (--totalEnemyActive != 0) return;
  bool skip = SkipWaveInBlackHole;
  currentWave += skip ? 2 : 1;
  if (skip) {
    // Cleared before SpawnWave below, which may set it again for the wave it starts.
    SkipWaveInBlackHole = false;
    HealthManager* support = EnemyLinks::SupportShip();
    if (support && support->object().activeInHierarchy() && support->transform().localScale() != Vec2{1, 1})
      support->object().Destroy();
  }
  SpawnWave(currentWave);
}

// Stores the kill count and, in an online match, shares it as a percentage.
void LevelManager::SetTotalEnemyKilled(int value) {
  cntEnemyKilled = value;
  if (!OnlineMatch()) return;
  KZVPlayer& me = KZVPlayer::PlayerData();
  // Kills beyond the total are not sent, which keeps the percentage at 100 or less.
  if (me.Battle.state != Battle::BATTLE_OPEN || cntEnemyKilled > totalEnemyInGame) return;
  // Rounded down: 7 kills of 9 give 77. A total of zero gives 0 instead of a division by zero.
  me.PvPInfo.destroyEnemyPercent = totalEnemyInGame > 0
                                       ? static_cast<int>(std::floor(static_cast<float>(cntEnemyKilled) * 100.f /
                                                                     static_cast<float>(totalEnemyInGame)))
                                       : 0;
  PhotonClient::PhotonClientApi().SendBattleCustomDataPlayer();
}

// Returns null when the index lies past the waves, as it does during an endless boss, so callers
// have to test the result.
DataXMl::WaveData* LevelManager::CurrentWaveRecord() {
  if (Is(PlayMode::ENDLESS) && !listSegmentEndless.empty()) {
    auto& waves = At(listSegmentEndless, current_segmentEndless).waves;
    return currentWave < static_cast<int>(waves.size()) ? waves[static_cast<size_t>(currentWave)] : nullptr;
  }
  if (currentWave < static_cast<int>(waveLevel.waves.size())) return &waveLevel.waves[static_cast<size_t>(currentWave)];
  return nullptr;
}

// Brings out one orbit's enemies in order, then its environment pieces. Both pointers lead into
// waveLevel and are used across waits, so its waves and orbits must not be moved or removed while
// the routine runs.
Routine LevelManager::SpawnEnemies(DataXMl::WaveData* wave, DataXMl::OrbitData* orbit) {
  co_await Seconds(orbit->timeStart);
  for (const DataXMl::EnemyData& entry : orbit->enemys) {
    if (entry.id == kBlackHoleId) {
      Vec2 at = orbit->orbit->Require<Orbit>().MainOrbit.waypoints.at(0).xy();
      Object& hole = Pool::Spawn(GeneralData::instance->BlackHolePrefabs, at, 0.f);
      Enemy& enemy = hole.Require<Enemy>();
      enemy._Orbit = orbit->orbit->Require<Orbit>();
      enemy.StartMoving();
      orbit->enemyInOrbit.emplace_back(hole);
      // Skips the delay at the end of the loop, so the entry after a black hole follows at once.
      continue;
    }
    if (entry.IsGap()) {
      orbit->enemyInOrbit.emplace_back();  // a gap keeps its place with an empty handle
    } else {
      SpawnEnemy(*wave, *orbit, entry);
    }
    co_await Seconds(orbit->timeDelay);
  }
  for (const DataXMl::EnviromentData& entry : orbit->environments) {
    SpawnEnvironment(*orbit, entry);
    co_await Seconds(orbit->timeDelay);
  }
}

// Takes an enemy from the pool and places it at the first waypoint of its path. Orbit, duration
// and drop are filled in before it is told to move.
void LevelManager::SpawnEnemy(DataXMl::WaveData& wave, DataXMl::OrbitData& orbit, const DataXMl::EnemyData& entry) {
  Orbit& path = orbit.orbit->Require<Orbit>();
  Vec2 at = path.MainOrbit.waypoints.at(0).xy();
  Object& spawned = Pool::Spawn(At(GeneralData::instance->ListEnemyPrefabs, entry.id), at, 0.f);
  if (entry.startAngle != 0) spawned.transform().SetRotation(entry.startAngle);
  Enemy& enemy = spawned.Require<Enemy>();
  enemy._Orbit = path;
  enemy.Duration = entry.duration;
  enemy.SpawnItemType = entry.ItemAt(StaticVariable::Choose_difficultly);
  // A negative orbitConnect means that the enemy has no laser link.
  if (entry.orbitConnect >= 0 && GeneralData::instance->LaserConnectPrefab) {
    Object& link = Pool::Spawn(GeneralData::instance->LaserConnectPrefab, {0, 50}, 0.f);
    DataXMl::WaveData* current = Is(PlayMode::ENDLESS) ? CurrentWaveRecord() : &wave;
    if (LevelLinks::startLaserLink && current)
      LevelLinks::startLaserLink(link, spawned, entry.orbitConnect, entry.id_InOrbitConnect, *current);
  }
  // Remembers the latest carrier. Orbits with an idChild above zero attach their enemies to it, so
  // the carrier has to be spawned before them.
  if (entry.id == kCarrierId) gobj_ContaintEnemy = spawned;
  if (orbit.idChild > 0) {
    enemy.idChild = orbit.idChild;
    if (gobj_ContaintEnemy) spawned.transform().SetParent(&gobj_ContaintEnemy->transform());
  } else if (entry.speedParentMove < 0) {
    enemy.StartMoving();
  } else {
    Object& parent = MovingParent(entry.speedParentMove, kEnemyParentTargetY);
    spawned.transform().SetParent(&parent.transform());
    enemy.StartLocalMoving();
  }
  // Added in entry order, gaps included, so a position in this list matches the position in the
  // orbit by which a laser link names its partner.
  orbit.enemyInOrbit.emplace_back(spawned);
}

void LevelManager::SpawnEnvironment(DataXMl::OrbitData& orbit, const DataXMl::EnviromentData& entry) {
  Orbit& path = orbit.orbit->Require<Orbit>();
  Vec2 at = path.MainOrbit.waypoints.at(0).xy();
  Object& spawned = Pool::Spawn(At(GeneralData::instance->ListEnvironmentPrefabs, entry.id), at, 0.f);
  spawned.transform().SetLocalScale({entry.startScaleX, entry.startScaleY});
  spawned.transform().SetRotation(entry.startAngle);
  MoveToOrbit& mover = spawned.Require<MoveToOrbit>();
  mover._Orbit = path;
  // Environment pieces get a moving parent only above zero speed, while SpawnEnemy gives one at
  // exactly zero too.
  if (entry.speedParentMove > 0) {
    Object& parent = MovingParent(entry.speedParentMove, kEnvironmentParentTargetY);
    spawned.transform().SetParent(&parent.transform());
    mover.StartLocalMoving();
  } else {
    mover.StartMoving();
  }
}

// Makes an empty object that travels from the origin down to `toY` at the given speed, not in a
// given time: 25 units at speed 5 take 5 seconds.
Object& LevelManager::MovingParent(float speed, float toY) {
  Object& parent = GeneralData::instance->EmptyPrefab.Instantiate(Vec2{}, 0.f);
  // At the end of its way, far below the screen, a carrier has done its work: whatever still rides it goes back
  // to the pool, and the carrier goes, so that carriers do not pile up over a long battle.
  Tween::Move(parent.transform(), {0, toY}, speed)
      .BySpeed()
      .Ease(Easing::Linear)
      .OnDone(*this, [carrier = Ref<Object>(parent)] {
        Object* done = carrier.get();
        if (!done) return;
        // Walks a copy of the child list, since despawning a child may change the list itself.
        for (Transform* child : std::vector<Transform*>(done->transform().children()))
          if (Pool::IsSpawned(child->object())) Pool::Despawn(child->object());
        done->Destroy();
      });
  return parent;
}

// The times count from the start of the wave, so each wait is the difference to the one before: 2,
// 5 and 9 give waits of 2, 3 and 4 seconds. They have to be in ascending order.
Routine LevelManager::SpawnRescueBox(std::vector<float> times) {
  float previous = 0;
  for (float at : times) {
    co_await Seconds(at - previous);
    previous = at;
    if (GeneralData* hub = GeneralData::instance.get()) hub->SpawnRescueBox();
  }
}

void LevelManager::SpawnGold(Vec2 position, int goldType, int minGold, int maxGold) {
  const Template& coin = At(GeneralData::instance->GoldPrefabs, goldType);
  GeneralData::SpawnCoinRun(minGold, maxGold, [&] { Pool::Spawn(coin, position, 0.f); });
}

// Translates a drop code into an index of ListItemPrefabs: code 4 gives pickup 8, while codes 2
// and 3 draw at random from the possible main or tiny ships. An unknown code or an empty ship list
// leaves -1, and nothing drops.
void LevelManager::SpawnItem(Vec2 position, int dropCode) {
  GeneralData& hub = *GeneralData::instance;
  int type = -1;
  switch (dropCode) {
    case 1:
      type = kItemHealth;
      break;
    case 2:
      if (!hub.MainShipPossible.empty())
        type =
            hub.MainShipPossible[static_cast<size_t>(Random::Range(0, static_cast<int>(hub.MainShipPossible.size())))];
      break;
    case 3:
      if (!hub.TinyShipPossible.empty())
        type =
            hub.TinyShipPossible[static_cast<size_t>(Random::Range(0, static_cast<int>(hub.TinyShipPossible.size())))];
      break;
    case 4:
      type = kItemUpgrade;
      break;
    case 5:
      type = kItemShield;
      break;
    case 6:
      type = kItemBoom;
      break;
    case 7:
      type = kItemSuperpower;
      break;
    default:
      break;
  }
  if (type >= 0) Pool::Spawn(At(hub.ListItemPrefabs, type), position, 0.f);
}

void LevelManager::DoneLevel() {
  // Keeps a second call from counting the boss quests and opening the victory again.
  if (levelEnded) return;
  levelEnded = true;
  if (LevelBossObject) {
    Quest("Destroy1Bosses");
    Quest("Destroy2Bosses");
    Achievement("DestroyBosses");
  }
  if (LevelLinks::stopSlowMotion) LevelLinks::stopSlowMotion();
  StartRoutine(FinishLevel());
}

Routine LevelManager::FinishLevel() {
  co_await Seconds(kDoneLevelDelay);
  // Set only after the delay, so until then the level does not yet read as passed.
  PassLevel = true;
  if (LevelLinks::showVictory) LevelLinks::showVictory();
}

// The share is cut to a whole number: 3 coins of 8 give 37. A level without such coins gives 0.
int LevelManager::GetPercentCoinCollected() const {
  if (allStaticCoins == 0) return 0;
  return static_cast<int>(static_cast<float>(staticCoinCollected) * 100.f / static_cast<float>(allStaticCoins));
}

// Deals the document's waves into a new endless cycle: three-wave segments for the ordinary maps
// and for map type 3, up to three single-wave segments, all in shuffled order. Segments hold
// pointers into waveLevel.waves, so that list must stay unchanged while they are in use.
void LevelManager::BuildSegmentEndless() {
  // Every build raises the difficulty by one, up to 2. As OnStart puts it back to 0 after the
  // first build, the cycles play at 0, 1, 2 and then stay at 2.
  StaticVariable::Choose_difficultly = std::min(StaticVariable::Choose_difficultly + 1, 2);
  listSegmentEndless.clear();
  // The same wave records are played again in each cycle; handles left from the last one would
  // shift the positions that laser links rely on.
  for (auto& wave : waveLevel.waves)
    for (auto& orbit : wave.orbits) orbit.enemyInOrbit.clear();
  currentWave = 0;
  current_segmentEndless = 0;
  std::vector<int> maps{0, 1, 2}, bosses{0, 1, 2, 3}, specialBosses{5, 6, 7};
  Shuffle(maps);
  Shuffle(bosses);
  Shuffle(specialBosses);
  auto of = [&](auto test) {
    std::vector<DataXMl::WaveData*> out;
    for (auto& wave : waveLevel.waves)
      if (test(wave.mapType)) out.push_back(&wave);
    return out;
  };
  // Shared by both cuts below, so the four bosses take turns across them: in the order 2, 0, 3, 1,
  // the fifth segment gets boss 2 again.
  int bossCounter = 0;
  auto cut = [&](std::vector<DataXMl::WaveData*> waves, bool ordinary) {
    Shuffle(waves);
    // Only full groups of three become segments: 11 waves give three segments, and the two left
    // over sit out this cycle. The shuffle beforehand changes which ones those are.
    for (size_t i = 0; i + kSegmentWaves <= waves.size(); i += kSegmentWaves) {
      SegmentEndless segment;
      int group = static_cast<int>(i / kSegmentWaves);
      // Ordinary waves are pooled before they are cut, so a segment's map comes from the shuffled
      // list by its group number, not from its waves' own map types.
      segment.mapType = ordinary ? maps[static_cast<size_t>(group % kOrdinaryMaps)] : kSegmentMap;
      segment.waves.assign(waves.begin() + static_cast<long>(i), waves.begin() + static_cast<long>(i) + kSegmentWaves);
      segment.bossType = bosses[static_cast<size_t>(bossCounter++ % 4)];
      listSegmentEndless.push_back(std::move(segment));
    }
  };
  cut(of([](int m) { return m >= 0 && m < kOrdinaryMaps; }), true);
  cut(of([](int m) { return m == kSegmentMap; }), false);
  auto single = [&](int mapType, int boss, bool fixedMap) {
    auto waves = of([mapType](int m) { return m == mapType; });
    if (waves.empty()) return;
    Shuffle(waves);
    SegmentEndless segment;
    segment.mapType = mapType;
    segment.bossType = boss;
    // One wave of this map type is drawn per cycle; the rest are not used until a later build.
    segment.waves.push_back(waves[static_cast<size_t>(Random::Range(0, static_cast<int>(waves.size())))]);
    if (fixedMap) segment.idFixedMapEndless = segment.waves.front()->fixedMapEndless;
    listSegmentEndless.push_back(std::move(segment));
  };
  // A document without a single-wave segment of map type 4 simply plays without it.
  single(kSingleMap, kSingleBoss, false);
  single(kFixedMapA, specialBosses[0], true);
  single(kFixedMapB, specialBosses[1], true);
  Shuffle(listSegmentEndless);
  std::string line = "bosstype";
  for (const auto& segment : listSegmentEndless) line += " " + std::to_string(segment.bossType);
  DebugLog(line);
}

// Ends an endless segment: counts the boss, gives the rewards and then changes the background,
// behind the cloud if the scene has one.
void LevelManager::BossEndLessDied() {
  StopRoutine(coroutineSpawnRescueBox);
  StopRoutine(coroutineSpawnEnemies);
  if (LevelLinks::endlessBossDestroyed) LevelLinks::endlessBossDestroyed();
  // Raised before it is used below, so the first boss gives star amount 1 and the third gives 3,
  // while the gem amount stays the same.
  ++countBossDie;
  if (bonustarAnimator) {
    bonustarAnimator->SetActive(true);
    if (LevelLinks::setPanelText) {
      LevelLinks::setPanelText(*bonustarAnimator, "star", "+" + std::to_string(countBossDie));
      LevelLinks::setPanelText(*bonustarAnimator, "gem", "+" + std::to_string(RewardGemEndless));
    }
  }
  StaticFuntion::SetStar(countBossDie);
  StaticFuntion::SetItemPrefs("gem", RewardGemEndless);
  FireBaseLogEvent::EventPlayEndlessBossDone(countBossDie);
  ++currentWave;
  if (currentBossEndless) currentBossEndless->Destroy();
  if (!CloudChangeBackground) return ChangeBackground();
  Transform& cloud = CloudChangeBackground->transform();
  cloud.SetPosition({0, kCloudY});
  CloudChangeBackground->SetActive(true);
  // The cloud spends half the duration coming down to the centre, and the background is swapped
  // when it arrives. ChangeBackground sends it away in the other half, so a duration of 4 gives 2
  // seconds each way.
  Tween::Move(cloud, {0, 0}, durationchangeBackground * 0.5f).Ease(Easing::Linear).OnDone(*this, [this] {
    ChangeBackground();
  });
}

// A map type outside the list, or one with an empty slot, shows no background.
void LevelManager::ActivateBackground(int mapType) {
  if (mapType >= 0 && mapType < static_cast<int>(ListBackGround.size()) && ListBackGround[static_cast<size_t>(mapType)])
    ListBackGround[static_cast<size_t>(mapType)]->SetActive(true);
}

void LevelManager::ChangeBackground() {
  for (auto& background : ListBackGround)
    if (background && background->activeSelf()) background->SetActive(false);
  // After the last segment a whole new cycle is built, which also resets the segment and wave
  // indices and may raise the difficulty.
  if (current_segmentEndless + 1 >= static_cast<int>(listSegmentEndless.size())) {
    BuildSegmentEndless();
  } else {
    ++current_segmentEndless;
    currentWave = 0;
  }
  if (!listSegmentEndless.empty()) ActivateBackground(At(listSegmentEndless, current_segmentEndless).mapType);
  SpawnWave(currentWave);
  ShowFixedMap();
  if (!CloudChangeBackground) return;
  Transform& cloud = CloudChangeBackground->transform();
  // Ends any earlier move first, so that two moves do not pull the cloud at once.
  Tween::Kill(cloud);
  Tween::Move(cloud, {0, -kCloudY}, durationchangeBackground * 0.5f).Ease(Easing::Linear).OnDone(*this, [this] {
    // The cloud may have gone while the move was running, so it is tested again.
    if (!CloudChangeBackground) return;
    CloudChangeBackground->SetActive(false);
    Tween::Kill(CloudChangeBackground->transform());
  });
}

void LevelManager::ShowFixedMap() {
  if (listSegmentEndless.empty()) return;
  // The old map is hidden before the new id is looked at, so it also disappears when the next
  // segment has none, which a negative id marks.
  if (currentFixedMapEndless) currentFixedMapEndless->SetActive(false);
  int id = At(listSegmentEndless, current_segmentEndless).idFixedMapEndless;
  if (id < 0) return;
  Object& map = *At(fixedMapsEndless, id);
  map.transform().SetPosition({0, 0});
  map.SetActive(true);
  currentFixedMapEndless = map;
}

}  // namespace sw
