#include "home/daily_gift/daily_bonus.hpp"

namespace sw {

bool DailyBonus::IsNewDay(std::string_view) { return true; }
std::string DailyBonus::DateText(Clock::Local t) { return Clock::Format(t); }
void DailyBonus::Describe(Fields&) {}
void DailyBonus::OnWake() {}
void DailyBonus::OnStart() {}
void DailyBonus::ClaimCheck() {}
void DailyBonus::CloseView() {}
void DailyBonus::ShowDailyBonusView() {}
void DailyBonus::SetReward(GiftItem&) {}
void DailyBonus::InactiveEffect() {}
void DailyBonus::CallBackValidateDaily(const ValidateDailyModel*) {}

SW_COMPONENT(DailyBonus);

}  // namespace sw
