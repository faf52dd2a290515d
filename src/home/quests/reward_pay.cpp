/*
 * Pays rewards by handing gold and gems to StaticFuntion and boxes to their stored counters.
 */
#include "home/quests/reward_pay.hpp"

#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/static_funtion.hpp"
#include "home/quests/daily_links.hpp"

namespace sw {

namespace {

// Without a source widget the payment starts from a zero position.
Vec2 Where(const Transform* from) { return from ? from->position() : Vec2{}; }

}  // namespace

void RewardPay::Gold(const Transform* from, int amount) { StaticFuntion::PayGold(Where(from), amount); }

void RewardPay::Gems(const Transform* from, int amount) { StaticFuntion::PayGem(Where(from), amount); }

void RewardPay::CommonBoxes(int count) {
  // The counter is written first, because the lucky box re-reads it on the next line.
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
  // Without an audio manager the click is silent.
  if (AudioManager* audio = AudioManager::instance.get()) audio->ClickEffect();
}

}  // namespace sw
