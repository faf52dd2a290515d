// The wallet of the whole game and the home screen's shared services: currencies and item counts in the
// preference store, the home screen's counters, the first-play grant, scene switches through the loading scenes,
// and small shared operations (icons by item key, flying reward effects, angles, shuffles, owned-ship lists).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/templates.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/core/random.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

class Animator;
class Collider;
class Text;

// The home screen's shared-services component; its static operations work in every scene.
class StaticFuntion : public Component {
 public:
  // The home screen's instance; empty in other scenes.
  static StaticFuntion* _instance() { return instance_.get(); }

  // Add a signed amount (held to the 32-bit range) and refresh the home screen's counter; gold and gems also
  // replay the counter's "scale" state.
  static void SetGold(int total);
  static void SetGem(int total);
  static void SetStar(int total);
  static void SetTicket(int total);
  // Adds to any whole-number preference; shows nothing.
  static void SetItemPrefs(std::string_view keyprefs, int total);
  static int GetGold();
  static int GetGem();
  static int GetStar();
  static int GetTicket();
  // Bro points are set, not added.
  static int BroPoint();
  static void SetBroPoint(int value);

  // Opens the loading scene of the current play mode, which then loads `scenename`.
  static void LoadSceneName(const std::string& scenename);
  // The loading scene that serves the current play mode.
  static const char* LoadingSceneForMode();

  static int getLastLevelDone();
  // Owned ship indexes in ascending order, joined by ",".
  static std::string getAllActiveMainShip();
  static std::string getAllActiveTinyShip();
  // Degrees of the direction from `vec1` to `vec2`.
  static float GetAngle2Vector(Vec2 vec1, Vec2 vec2);
  // Puts `targetCollider` into trigger slot `index` of every particle system tagged "ParticleTrigger" whose
  // slot is empty.
  static void AddColliderToParticleTrigger(Collider& targetCollider, int index);

  // Shuffles in place: from the whole list down to two elements, moves a random one of the front part to the end.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
      int i = Random::Range(0, n);
      T picked = list[i];
      list.push_back(std::move(picked));
      list.erase(list.begin() + i);
    }
  }
  template <class T>
  static void ShuffleArray(std::vector<T>& array) {
    std::vector<T> copy = array;
    ShuffleList(copy);
    array = std::move(copy);
  }
  template <class T>
  static std::vector<T> AddObjectToArray(const std::vector<T>& array, const T& objectAdd) {
    std::vector<T> grown = array;
    grown.push_back(objectAdd);
    return grown;
  }

  // The icon of an item key, or nothing for a key outside the list.
  std::optional<SpriteName> GetSpriteByName(std::string_view sprite_name) const;
  // Credit the amount at once, in the frame of the payment, and spawn a flying gold or gem effect at `start`
  // whose pieces move the counter as they reach its icon; without the effect the counter shows it at once.
  void InstanceGoldEffect(Vec2 start, int totalGold);
  void InstanceGemEffect(Vec2 start, int totalGem);
  // The same from anywhere: without the home screen the amount is credited with nothing flying.
  static void PayGold(Vec2 start, int amount);
  static void PayGem(Vec2 start, int amount);
  // Credits an amount whose pieces are about to fly: the counter holds it back until they land.
  static void CreditInFlight(bool gems, int amount);
  // Pieces worth `share` have reached their counter (or will not), which now shows them.
  static void Landed(bool gems, int share);
  // What the gold or gem counter shows: the saved total less what is still in the air.
  static int ShownGold();
  static int ShownGem();

  void Describe(Fields& f) override;

  // Counters and their animators.
  Ref<Text> txt_gold, txt_gem, txt_star, txt_ticket, txt_broPoint;
  Ref<Animator> txt_gold_animator, txt_gem_animator;
  // Targets of the flying effects.
  Ref<Transform> gold_icon, gem_icon, star_icon;
  Template gold_effect, gem_effect, _particle_gold, _particle_gem;
  // Overlays that other home panels show while they wait or block input, and the shop tabs.
  Ref<Object> BlackPanel, BlackPanelGameMode, BlackPanelMultiplay, LoadingBlockAll;
  Ref<Object> ContentTabGold, ContentTabGem, ContentTabPack;
  SpriteName sprite_iconGold, sprite_iconGem, sprite_x3upgrade, sprite_double_coin, sprite_magnet, sprite_double_health,
      sprite_shield, sprite_bomb, sprite_commonbox, sprite_epicbox, sprite_star, sprite_ticket, sprite_heapGold,
      sprite_heapGem;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  static void AddAndShow(const char* key, int total, Ref<Text> StaticFuntion::*counter,
                         Ref<Animator> StaticFuntion::*animator);
  // Shows a counter's figure and, with an animator, replays its "scale" state.
  static void ShowCounter(int shown, Ref<Text> StaticFuntion::*counter, Ref<Animator> StaticFuntion::*animator);
  static std::string OwnedShips(const char* keyPrefix, int count);
  void SpawnRewardEffect(const Template& effect, const Ref<Transform>& target, Vec2 start, int amount, bool gems);

  static inline Ref<StaticFuntion> instance_;
  // Gold and gems credited whose pieces have not landed yet.
  static inline int64_t goldInFlight_ = 0, gemInFlight_ = 0;
};

}  // namespace sw
