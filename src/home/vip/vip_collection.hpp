// The VIP table: five levels, each with the campaign level it needs and the perks it grants.
#pragma once

#include <string>
#include <vector>

namespace sw {
class Fields;
}

namespace KZV::App::VIP {

// One VIP level's row.
struct Vip {
  struct Requires {
    int RequireLevel = 0;
    void Describe(sw::Fields& f);
  };
  struct DailyGift {
    int Gold = 0, Gem = 0;
    void Describe(sw::Fields& f);
  };
  struct AutoDoubleReward {
    bool Gold = false, Gem = false, ShipCard = false;
    void Describe(sw::Fields& f);
  };
  struct Rewards {
    float ReduceAds = 0;  // percent, shown only
    DailyGift dailyGift;
    int FrameAvatar = 0;
    AutoDoubleReward autoDoubleReward;
    bool NewAvatar = false;
    bool ShipHighlight = false;
    void Describe(sw::Fields& f);
  };

  std::string id;
  Requires requires_;
  Rewards rewards;
  void Describe(sw::Fields& f);
};

// The table as read from the text resource "VIP/Vip".
class VipCollection {
 public:
  static constexpr const char* kResource = "VIP/Vip";

  std::vector<Vip> m_vips;
  void Describe(sw::Fields& f);

  // Reads the table; a missing or unreadable resource throws.
  static VipCollection Load();
  // Reads a table from XML text.
  static VipCollection Parse(const std::string& xml, const std::string& source);
  // The table is never written back.
  void Save() const {}
};

}  // namespace KZV::App::VIP
