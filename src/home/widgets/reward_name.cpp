/*
 * Finds a reward type's localisation key in a fixed table and fetches the text at each call, so no
 * name is cached here.
 */
#include "home/widgets/reward_name.hpp"

#include "foundation/services/localisation/localize_string.hpp"

namespace sw {

namespace {

struct Prize {
  std::string_view type, nameKey;
};
// Types are compared exactly, including case. A reward type without a row here gets an empty name.
constexpr Prize kPrizes[] = {
    {"gold", "reward_name_gold"},           {"gem", "reward_name_gem"},
    {"x3upgrade", "reward_name_x3upgrade"}, {"double_coin", "reward_name_double_coin"},
    {"magnet", "reward_name_magnet"},       {"double_health", "reward_name_double_health"},
    {"shield", "reward_name_shield"},       {"bomb", "reward_name_bomb"},
    {"commonbox", "home_commonbox"},        {"epicbox", "home_epicbox"},
    {"star", "reward_name_star"},           {"ticket", "reward_name_ticket"},
};

}  // namespace

std::string RewardNames::Of(std::string_view type) {
  for (const Prize& prize : kPrizes)
    if (prize.type == type) return LocalizeString::GetLocalizeStringByKey(prize.nameKey, "");
  return "";
}

}  // namespace sw
