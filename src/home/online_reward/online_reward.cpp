#include "home/online_reward/online_reward.hpp"

namespace sw {

void OnlineReward::Describe(Fields&) {}
void OnlineReward::OnWake() {}
void OnlineReward::OnStart() {}
void OnlineReward::OnEnable() {}
void OnlineReward::OnDisable() {}
void OnlineReward::OnApplicationPause(bool) {}
void OnlineReward::OnApplicationQuit() {}
void OnlineReward::StartCount() {}
void OnlineReward::StopCount() {}
void OnlineReward::Claim(int) {}
void OnlineReward::GetDefaults(bool) {}
void OnlineReward::SetPrefBool(std::string_view, bool) {}
bool OnlineReward::GetPrefBool(std::string_view) { return false; }
double OnlineReward::CountedSeconds() const { return timer; }

void OnlineRewardUI::Describe(Fields& f) { f("m_controller", m_controller); }
void OnlineRewardUI::OnEnable() {}
void OnlineRewardUI::OnDisable() {}

SW_COMPONENT(OnlineReward);
SW_COMPONENT(OnlineRewardUI);

}  // namespace sw
