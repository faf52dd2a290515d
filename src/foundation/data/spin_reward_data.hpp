// The lucky wheel's reward list.
#pragma once

#include <string>
#include <vector>

namespace sw {
class Fields;
}

namespace sw::DataXMl {

// Records of the "SpinReward" document; the lucky wheel interprets the kinds.
class SpinRewardData {
 public:
  // One slot of the wheel.
  struct Reward {
    std::string type;
    int total = 0;
    void Describe(Fields& f);
  };

  // The whole list (root "SpinReward").
  struct RootData {
    std::vector<Reward> rewards;
    void Describe(Fields& f);
  };
};

}  // namespace sw::DataXMl
