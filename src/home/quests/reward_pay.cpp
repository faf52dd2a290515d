#include "home/quests/reward_pay.hpp"

#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/quests/daily_links.hpp"

namespace sw {

namespace {

Vec2 Where(const Transform* from) { return from ? from->position() : Vec2{}; }

}  // namespace

void RewardPay::Gold(const Transform* from, int amount) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (wallet && wallet->gold_effect && wallet->gold_icon)
    wallet->InstanceGoldEffect(Where(from), amount);
  else
    StaticFuntion::SetGold(amount);
}

void RewardPay::Gems(const Transform* from, int amount) {
  StaticFuntion* wallet = StaticFuntion::_instance();
  if (wallet && wallet->gem_effect && wallet->gem_icon)
    wallet->InstanceGemEffect(Where(from), amount);
  else
    StaticFuntion::SetGem(amount);
}

void RewardPay::CommonBoxes(int count) {
  StaticFuntion::SetItemPrefs(kCommonBox, count);
  DailyLinks::ResetCommonBox();
  DailyLinks::SetBadge(kBadgeLuckyBox, true);
}

void RewardPay::EpicBoxes(int count) {
  StaticFuntion::SetItemPrefs(kEpicBox, count);
  DailyLinks::ResetEpicBox();
  DailyLinks::SetBadge(kBadgeLuckyBox, true);
}

void RewardPay::Click() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->ClickEffect();
}

}  // namespace sw
