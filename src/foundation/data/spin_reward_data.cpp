/*
 * Maps the lucky wheel's document to a list of rewards, in plain field descriptions.
 */
#include "foundation/data/spin_reward_data.hpp"

namespace sw::DataXMl {

void SpinRewardData::Reward::Describe(Fields& f) { f("type", type, kChild)("total", total, kChild); }

void SpinRewardData::RootData::Describe(Fields& f) { f("Reward", rewards); }

}  // namespace sw::DataXMl
