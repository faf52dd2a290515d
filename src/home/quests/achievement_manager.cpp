#include "home/quests/achievement_manager.hpp"

namespace sw {

void AchievementManager::Describe(Fields& f) { f("textAsset", textAsset)("containPanels", containPanels); }
void AchievementManager::OnWake() {}
void AchievementManager::OnDestroy() {}
void AchievementManager::SetConquest(std::string_view, int) {}
void AchievementManager::Claim(int) {}

SW_COMPONENT(AchievementManager);

}  // namespace sw
