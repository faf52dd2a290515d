#include "home/quests/daily_quest_manager.hpp"

#include "home/online_reward/online_reward.hpp"

namespace sw {

void DailyQuestManager::Describe(Fields& f) {
  f("m_textAsset", m_textAsset)("containPanels", containPanels)("anim_GeneralProgress", anim_GeneralProgress,
                                                                kOptional);
  f("m_onlineReward", m_onlineReward, kOptional);
}
void DailyQuestManager::OnWake() {}
void DailyQuestManager::OnEnable() {}
void DailyQuestManager::OnDestroy() {}
void DailyQuestManager::SetConquest(std::string_view, int) {}
void DailyQuestManager::Claim(int) {}
void DailyQuestManager::ResetDailyQuest() {}
void DailyQuestManager::CheckEachDay() {}
void DailyQuestManager::Load() {}

SW_COMPONENT(DailyQuestManager);

}  // namespace sw
