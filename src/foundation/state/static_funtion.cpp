/*
 * Keeps currencies, item counts and ship levels in the preference store and shows the currencies
 * on the home screen's counters. The currency setters are static: they add to the saved total and
 * then refresh the registered instance's counter if there is one, so they also work without a home
 * screen. Gold and gems sent flying are saved at once but held back from the counter by shared
 * in-flight amounts, which shrink as pieces land. Other helpers switch scenes by way of a loading
 * scene, list owned ships, find icons and attach colliders to particle triggers.
 */
#include "foundation/state/static_funtion.hpp"

#include <cmath>

#include "foundation/data/xml_manager.hpp"
#include "foundation/state/checked_math.hpp"
#include "foundation/state/foundation_links.hpp"
#include "foundation/state/game_config.hpp"
#include "foundation/state/static_variable.hpp"
#include "foundation/state/tags.hpp"
#include "platform/animation/animator.hpp"
#include "platform/app/engine.hpp"
#include "platform/content/fields.hpp"
#include "platform/content/pool.hpp"
#include "platform/content/registry.hpp"
#include "platform/content/scenes.hpp"
#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/shape.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

constexpr const char* kGold = "gold";
constexpr const char* kGem = "gem";
constexpr const char* kStar = "star";
constexpr const char* kTicket = "ticket";
constexpr const char* kBroPoint = "bropoint";
constexpr const char* kFirstPlay = "First_play";
constexpr const char* kQualityGraphic = "QualityGraphic";
// The ship's index is appended to these two prefixes, as in "StatusUpgradeMainShip0". A level
// above 0 means that the ship is owned.
constexpr const char* kMainShipLevel = "StatusUpgradeMainShip";
constexpr const char* kTinyShipLevel = "StatusUpgradeTiniShip";
constexpr const char* kCounterAnimation = "scale";
constexpr const char* kMainShipCardPrefix = "cardmainship";
// The quality level a first launch starts at.
constexpr int kFirstQualityGraphic = 2;
// The guide line that the home screen starts each time it opens.
constexpr int kHomeGuideLine = 1;
constexpr float kDegreesPerRadian = 57.29578f;

int Stored(std::string_view key) { return ClampToInt32(Engine::prefs().GetInt(key)); }

// Adds to the saved value instead of replacing it, so a negative delta spends. The sum is clamped
// rather than left to overflow.
void Add(std::string_view key, int64_t delta) {
  Engine::prefs().SetInt(key, AddClamped(Engine::prefs().GetInt(key), delta));
}

}  // namespace

SW_COMPONENT(StaticFuntion);

// The widget and effect references are optional, which is why the code below tests each one before
// it uses it.
void StaticFuntion::Describe(Fields& f) {
  f("txt_gold", txt_gold, kOptional)("txt_gem", txt_gem, kOptional)("txt_star", txt_star, kOptional);
  f("txt_ticket", txt_ticket, kOptional)("txt_broPoint", txt_broPoint, kOptional);
  f("txt_gold_animator", txt_gold_animator, kOptional)("txt_gem_animator", txt_gem_animator, kOptional);
  f("gold_icon", gold_icon, kOptional)("gem_icon", gem_icon, kOptional)("star_icon", star_icon, kOptional);
  f("gold_effect", gold_effect, kOptional)("gem_effect", gem_effect, kOptional);
  f("_particle_gold", _particle_gold, kOptional)("_particle_gem", _particle_gem, kOptional);
  f("BlackPanel", BlackPanel, kOptional)("BlackPanelGameMode", BlackPanelGameMode, kOptional);
  f("BlackPanelMultiplay", BlackPanelMultiplay, kOptional)("LoadingBlockAll", LoadingBlockAll, kOptional);
  f("ContentTabGold", ContentTabGold, kOptional)("ContentTabGem", ContentTabGem, kOptional);
  f("ContentTabPack", ContentTabPack, kOptional);
  f("sprite_iconGold", sprite_iconGold)("sprite_iconGem", sprite_iconGem)("sprite_x3upgrade", sprite_x3upgrade);
  f("sprite_double_coin", sprite_double_coin)("sprite_magnet", sprite_magnet);
  f("sprite_double_health", sprite_double_health)("sprite_shield", sprite_shield)("sprite_bomb", sprite_bomb);
  f("sprite_commonbox", sprite_commonbox)("sprite_epicbox", sprite_epicbox)("sprite_star", sprite_star);
  f("sprite_ticket", sprite_ticket)("sprite_heapGold", sprite_heapGold)("sprite_heapGem", sprite_heapGem);
}

void StaticFuntion::OnWake() {
  // Comes before the setters below, which reach the counters through the registered instance. One
  // that is already registered is kept.
  if (!instance_) instance_ = *this;
  // A new screen's counters hold nothing back: what flew to the last one was credited when it set off.
  goldInFlight_ = gemInFlight_ = 0;
  // The flag is only read here; OnStart sets it once the grant below has been made.
  if (Engine::prefs().GetInt(kFirstPlay) == 0) {
    SetGold(GameConfig::bonusGold);
    SetGem(GameConfig::bonusGem);
    SetStar(GameConfig::bonusStar);
    SetTicket(GameConfig::bonusTicket);
    PrefStore& prefs = Engine::prefs();
    prefs.SetInt("commonbox", GameConfig::bonusCommonbox);
    prefs.SetInt("epicbox", GameConfig::bonusEpicbox);
    // Level 1 makes ships 0 and 1 of both kinds owned, so a new player's ship lists read "0,1".
    for (int ship : {0, 1}) {
      prefs.SetInt(kMainShipLevel + std::to_string(ship), 1);
      prefs.SetInt(kTinyShipLevel + std::to_string(ship), 1);
    }
    prefs.SetInt(kQualityGraphic, kFirstQualityGraphic);
    SetItemPrefs("x3upgrade", GameConfig::bonus_x3upgrade);
    SetItemPrefs("double_coin", GameConfig::bonus_double_coin);
    SetItemPrefs("magnet", GameConfig::bonus_magnet);
    SetItemPrefs("double_health", GameConfig::bonus_double_health);
    SetItemPrefs("shield", GameConfig::bonus_shield);
    SetItemPrefs("bomb", GameConfig::bonus_bomb);
  } else {
    // Adding nothing refreshes the counters.
    SetGold(0), SetGem(0), SetStar(0), SetTicket(0);
  }
  // SetBroPoint replaces the value instead of adding, so passing the stored one back merely
  // refreshes its text.
  SetBroPoint(BroPoint());
}

void StaticFuntion::OnStart() {
  if (FoundationLinks::startGuideLine)
    FoundationLinks::startGuideLine(kHomeGuideLine);
  else
    DebugLog("No guide line to start");
  Engine::prefs().SetInt(kFirstPlay, 1);
}

// The counter and its animator are chosen by member pointer, so one routine serves all currencies.
// A null `animator` means a counter without animation, as for stars and tickets. Without a home
// screen or a counter nothing happens.
void StaticFuntion::ShowCounter(int shown, Ref<Text> StaticFuntion::*counter, Ref<Animator> StaticFuntion::*animator) {
  StaticFuntion* home = _instance();
  if (!home || !(home->*counter)) return;
  (home->*counter)->text = std::to_string(shown);
  if (animator && home->*animator) (home->*animator)->Play(kCounterAnimation, 0, 0);
}

void StaticFuntion::AddAndShow(const char* key, int total, Ref<Text> StaticFuntion::*counter,
                               Ref<Animator> StaticFuntion::*animator) {
  Add(key, total);
  // Made a string_view so that the comparisons below look at the characters and not at the
  // pointers.
  std::string_view name = key;
  // Gold and gems show their total less what is still flying; the other currencies show the saved
  // total itself.
  ShowCounter(name == kGold ? ShownGold() : name == kGem ? ShownGem() : Stored(key), counter, animator);
}

namespace {

// A counter shows the saved total less what is in the air, and never a debt that the total does not hold.
int ShownOf(std::string_view key, int64_t inFlight) {
  int64_t stored = Engine::prefs().GetInt(key);
  // With 500 saved and 200 in flight this shows 300. With 100 saved and 200 in flight it shows 0,
  // not -100. With -50 saved and 20 in flight it shows -50, since the saved total is itself a
  // debt.
  return ClampToInt32(std::max(std::min<int64_t>(stored, 0), stored - inFlight));
}

}  // namespace

int StaticFuntion::ShownGold() { return ShownOf(kGold, goldInFlight_); }
int StaticFuntion::ShownGem() { return ShownOf(kGem, gemInFlight_); }

// Raises the saved total without touching the counter, which catches up as Landed is called.
void StaticFuntion::CreditInFlight(bool gems, int amount) {
  Add(gems ? kGem : kGold, amount);
  // Only a positive amount is held back; zero or a negative one has nothing to land later.
  if (amount > 0) (gems ? gemInFlight_ : goldInFlight_) += amount;
}

// Releases a share of the held-back amount and refreshes the counter; the saved total does not
// change. With 1000 saved and 300 in flight the counter stands at 700, and a landed share of 100
// moves it to 800.
void StaticFuntion::Landed(bool gems, int share) {
  int64_t& inFlight = gems ? gemInFlight_ : goldInFlight_;
  // Stops at 0, so shares that add up to more than was in flight, or that arrive after OnWake has
  // reset it, cannot push the counter above the saved total.
  inFlight = std::max<int64_t>(0, inFlight - std::max(share, 0));
  if (gems)
    ShowCounter(ShownGem(), &StaticFuntion::txt_gem, &StaticFuntion::txt_gem_animator);
  else
    ShowCounter(ShownGold(), &StaticFuntion::txt_gold, &StaticFuntion::txt_gold_animator);
}

// `total` is the change and not the new balance: SetGold(-300) takes 300 away and SetGold(0) only
// refreshes the counter. The gem, star and ticket setters work alike.
void StaticFuntion::SetGold(int total) {
  AddAndShow(kGold, total, &StaticFuntion::txt_gold, &StaticFuntion::txt_gold_animator);
}
void StaticFuntion::SetGem(int total) {
  AddAndShow(kGem, total, &StaticFuntion::txt_gem, &StaticFuntion::txt_gem_animator);
}
void StaticFuntion::SetStar(int total) { AddAndShow(kStar, total, &StaticFuntion::txt_star, nullptr); }
void StaticFuntion::SetTicket(int total) { AddAndShow(kTicket, total, &StaticFuntion::txt_ticket, nullptr); }
// Also adds to the stored count, but refreshes no counter.
void StaticFuntion::SetItemPrefs(std::string_view keyprefs, int total) { Add(keyprefs, total); }

int StaticFuntion::GetGold() { return Stored(kGold); }
int StaticFuntion::GetGem() { return Stored(kGem); }
int StaticFuntion::GetStar() { return Stored(kStar); }
int StaticFuntion::GetTicket() { return Stored(kTicket); }
int StaticFuntion::BroPoint() { return Stored(kBroPoint); }

// Unlike the currency setters, this one stores `value` as the new total.
void StaticFuntion::SetBroPoint(int value) {
  Engine::prefs().SetInt(kBroPoint, value);
  StaticFuntion* home = _instance();
  if (home && home->txt_broPoint) home->txt_broPoint->text = std::to_string(value);
}

// Modes not listed, among them the campaign and endless ones, share the plain loading scene.
const char* StaticFuntion::LoadingSceneForMode() {
  switch (StaticVariable::playmode()) {
    case PlayMode::PVP_MODE:
      return "LoadingPVP";
    case PlayMode::ARENA:
      return "LoadingARENA";
    case PlayMode::CAMPAIGN_TEAM:
    case PlayMode::BOSSEVENT_TEAM:
      return "LoadingCAMPAIGN";
    default:
      return "Loading";
  }
}

void StaticFuntion::LoadSceneName(const std::string& scenename) {
  // Without a receiver for the target the loading scene would not know where to go, so the switch
  // is dropped and the present scene stays.
  if (!FoundationLinks::setLoadingTarget) {
    ReportError("StaticFuntion", "no loading scene takes the target scene " + scenename);
    return;
  }
  // The target is handed over before the loading scene is requested, so it is already set when
  // that scene starts.
  FoundationLinks::setLoadingTarget(scenename);
  Scenes::Load(LoadingSceneForMode());
}

int StaticFuntion::getLastLevelDone() { return DataXMl::XMLManager::GetInstance().getLastLevelDone(); }

// Joins the indices of ships whose stored level is above 0: levels 1, 0 and 3 give "0,2". The
// result is empty when none is owned.
std::string StaticFuntion::OwnedShips(const char* keyPrefix, int count) {
  std::string joined;
  for (int ship = 0; ship < count; ++ship) {
    if (Engine::prefs().GetInt(keyPrefix + std::to_string(ship)) <= 0) continue;
    if (!joined.empty()) joined += ',';
    joined += std::to_string(ship);
  }
  return joined;
}

std::string StaticFuntion::getAllActiveMainShip() { return OwnedShips(kMainShipLevel, GameConfig::maxMainShip); }
std::string StaticFuntion::getAllActiveTinyShip() { return OwnedShips(kTinyShipLevel, GameConfig::maxTinyShip); }

// The direction from `vec1` to `vec2` in degrees, from -180 to 180, counted from the positive x
// axis: (0, 0) to (0, 5) gives 90.
float StaticFuntion::GetAngle2Vector(Vec2 vec1, Vec2 vec2) {
  return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x) * kDegreesPerRadian;
}

void StaticFuntion::AddColliderToParticleTrigger(Collider& targetCollider, int index) {
  Geometry placed = Geometry::Place(targetCollider.Shape(), targetCollider.transform().World());
  Vec2 extent = placed.upper - placed.lower;
  // The trigger is a circle, so the larger side of the placed bounds decides: a 4 by 2 box gives a
  // radius of 2.
  float radius = std::max(extent.x, extent.y) / 2;
  std::vector<ParticleSystem*> systems;
  World::Get().ForEachObject([&](Object& o) {
    if (!o.activeInHierarchy() || !o.CompareTag(Tags::ParticleTrigger)) return;
    // A system whose slot `index` is already taken keeps its collider. The others are gathered
    // first and changed only after the walk over the world has ended.
    if (auto* system = o.Get<ParticleSystem>(); system && !system->Trigger(index)) systems.push_back(system);
  });
  for (ParticleSystem* system : systems) system->SetTrigger(index, &targetCollider.object(), radius);
}

// Tries the fixed icon names first, then a main ship's card such as "cardmainship7", whose number
// is looked up in the linked registry. Any other name gives no sprite.
std::optional<SpriteName> StaticFuntion::GetSpriteByName(std::string_view sprite_name) const {
  struct Icon {
    std::string_view key;
    SpriteName StaticFuntion::*sprite;
  };
  static constexpr Icon kIcons[] = {
      {"gold", &StaticFuntion::sprite_iconGold},       {"gem", &StaticFuntion::sprite_iconGem},
      {"x3upgrade", &StaticFuntion::sprite_x3upgrade}, {"double_coin", &StaticFuntion::sprite_double_coin},
      {"magnet", &StaticFuntion::sprite_magnet},       {"double_health", &StaticFuntion::sprite_double_health},
      {"shield", &StaticFuntion::sprite_shield},       {"bomb", &StaticFuntion::sprite_bomb},
      {"commonbox", &StaticFuntion::sprite_commonbox}, {"epicbox", &StaticFuntion::sprite_epicbox},
      {"star", &StaticFuntion::sprite_star},           {"ticket", &StaticFuntion::sprite_ticket},
      {"heapGold", &StaticFuntion::sprite_heapGold},   {"heapGem", &StaticFuntion::sprite_heapGem},
  };
  for (const Icon& icon : kIcons)
    if (icon.key == sprite_name) return this->*icon.sprite;
  if (sprite_name.find(kMainShipCardPrefix) == std::string_view::npos) return std::nullopt;
  // The ship index follows the first twelve characters, the length of the prefix.
  constexpr size_t kPrefixLength = std::string_view(kMainShipCardPrefix).size();
  std::string_view digits = sprite_name.size() > kPrefixLength ? sprite_name.substr(kPrefixLength) : "";
  int index = 0;
  bool any = false;
  for (char c : digits) {
    // The bound is tested before the next digit is added, so a long number cannot overflow:
    // "cardmainship999" reaches 99 and is refused at the third 9. Two digits such as 42 still
    // pass, and the registry decides whether that ship has a card.
    if (c < '0' || c > '9' || index > GameConfig::maxMainShip) return std::nullopt;
    index = index * 10 + (c - '0');
    any = true;
  }
  // A bare prefix has no digits and must not be taken for ship 0.
  if (!any || !FoundationLinks::mainShipCardSprite) return std::nullopt;
  return FoundationLinks::mainShipCardSprite(index);
}

void StaticFuntion::SpawnRewardEffect(const Template& effect, const Ref<Transform>& target, Vec2 start, int amount,
                                      bool gems) {
  // Saved in this frame, with whatever paid for it; the flight only shows it.
  CreditInFlight(gems, amount);
  if (!FoundationLinks::runRewardEffect)
    ReportError(object().Path(), "the flying reward effect is not part of this build");
  // When nothing can fly, the whole amount lands at once; otherwise the counter would go on
  // holding back gold or gems that no piece will deliver.
  if (!FoundationLinks::runRewardEffect || !effect || !target) return Landed(gems, amount);
  Object& spawned = Pool::Spawn(effect, start, 0);
  FoundationLinks::runRewardEffect(spawned, *target, amount, gems);
}

// Flies the gold to its counter when the home screen has both the effect and the icon, and
// otherwise adds it directly. Either way the saved total has grown by `amount` on return. PayGem
// does the same for gems.
void StaticFuntion::PayGold(Vec2 start, int amount) {
  if (StaticFuntion* home = _instance(); home && home->gold_effect && home->gold_icon)
    home->InstanceGoldEffect(start, amount);
  else
    SetGold(amount);
}

void StaticFuntion::PayGem(Vec2 start, int amount) {
  if (StaticFuntion* home = _instance(); home && home->gem_effect && home->gem_icon)
    home->InstanceGemEffect(start, amount);
  else
    SetGem(amount);
}

void StaticFuntion::InstanceGoldEffect(Vec2 start, int totalGold) {
  SpawnRewardEffect(gold_effect, gold_icon, start, totalGold, false);
}
void StaticFuntion::InstanceGemEffect(Vec2 start, int totalGem) {
  SpawnRewardEffect(gem_effect, gem_icon, start, totalGem, true);
}

}  // namespace sw
