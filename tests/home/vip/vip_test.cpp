// VIP levels from campaign progress, the VIP panel's cards and the daily VIP gift with its server-date check.
#include <gtest/gtest.h>

#include "../../foundation/state/engine_fixture.hpp"
#include "foundation/data/data_level.hpp"
#include "foundation/state/date_utils.hpp"
#include "foundation/state/transform_utils.hpp"
#include "home/vip/vip_manager.hpp"
#include "home/vip/vip_ui_controller.hpp"
#include "platform/engine.hpp"
#include "support/error_guard.hpp"

namespace sw {
namespace {

using KZV::App::VIP::VipCollection;
using KZV::App::VIP::VIPConstantKeys;
using KZV::App::VIP::VIPManager;
using KZV::App::VIP::VipUIController;
using KZV::Common::DateUtils;
using KZV::Common::ServiceReply;

// The daily gift cases serve this value as the server's time when the server agrees with the
// device's date.
constexpr const char* kToday = "1772418600";  // 2026-03-02 02:30 UTC, the fixture's day
// This is 86400 seconds before kToday, so the served clock time is the same and only the date
// differs.
constexpr const char* kYesterday = "1772332200";

// Builds a table in the order given, without sorting, so a test can put requirements out of order.
// Each row carries 7 gems whatever its gold, and the gift pop-up test relies on that number.
std::string Table(std::initializer_list<std::pair<int, int>> rows) {  // required level, daily gold
  std::string xml = "<VipCollection><Vips>";
  for (auto [level, gold] : rows)
    xml += "<Vip id=\"x\"><Requires><RequireLevel>" + std::to_string(level) +
           "</RequireLevel></Requires><Rewards><DailyGift><Gold>" + std::to_string(gold) +
           "</Gold><Gem>7</Gem></DailyGift><AutoDoubleReward><Gold>true</Gold></AutoDoubleReward></Rewards></Vip>";
  return xml + "</Vips></VipCollection>";
}

// A test sets the campaign progress with LastLevel and, for the gift, the server's answer with
// Serve, then calls Build and Open in that order. Build leaves the tree inactive, so progress,
// saved dates and the served reply must be in place before Open switches it on.
class Vip : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Tests replace VipContainer on the shared instance. Resetting before and after each test
    // keeps such a table, or a cached level, from reaching a test that expects the game's own
    // rows.
    VIPManager::Reset();
  }
  void TearDown() override {
    // Progress is static data and outlives the fixture. The value -1 lies below every requirement
    // used here.
    DataXMl::DataLevel::RootData::lastleveldone = -1;
    DateUtils::serviceGet = nullptr;
    VIPManager::Reset();
    // Tests that build no screen leave this null, and the daily gift cases set it back to null
    // after destroying their own. The tree has to go while the engine fixture is still up.
    if (top) {
      top->Destroy();
      World::Get().Frame();
    }
    EngineFixture::TearDown();
  }
  static void LastLevel(int level) { DataXMl::DataLevel::RootData::lastleveldone = level; }

  Object& Make(const std::string& name, Object& parent, bool active = true) {
    Object& o = World::Get().Create(name, &parent.transform());
    o.Add<RectTransform>();
    o.SetActive(active);
    return o;
  }
  Text& Label(const std::string& name, Object& parent) { return Make(name, parent).Add<Text>(); }
  // The VIP panel and, beside it, the controller with its gift pop-up, as the home screen holds them.
  void Build() {
    top = &World::Get().Create("Home", nullptr);
    // The root stays inactive while the tree is assembled, so the references assigned at the end
    // of Build are set before the controller first runs.
    top->SetActive(false);
    top->Add<RectTransform>();
    Object& panel = Make("Panel", Make("VIPContent", *top, false));
    Label("Title", panel);
    Object& buttons = Make("Buttons", panel);
    // Selected takes child index 0, which puts button VIP1 at index 1 and so on. The loop below
    // looks its buttons up by that index, so adding another child first would shift them.
    Make("Selected", buttons);
    Object& cards = Make("Cards", panel);
    for (int i = 1; i <= 5; ++i) {
      Make("VIP" + std::to_string(i), buttons).Add<Button>();
      // Each button gets its own x, 100 for VIP1 up to 500 for VIP5, so the marker's position
      // tells which button was picked.
      buttons.transform().child(i).object().Require<RectTransform>().anchoredPosition = {100.f * i, 0};
      Object& card = Make("Card" + std::to_string(i), cards, i == 1);
      for (int r = 0; r < 3; ++r) Label("Reward (" + std::to_string(r) + ")", card);
      // The symbol hangs below the requirement label, not directly below the card, so it is found
      // by a recursive search.
      Make("Symbol", Label("txtVipRequire (1)", card).object()).Add<ui::Image>();
    }
    Object& holder = Make("Tutorials", *top);
    Object& popup = Make("VipDailyGift", holder, false);
    Label("Status", popup);
    Label("AmountGold", Make("GoldRewardContain", popup));
    Label("AmountGem", Make("GemRewardContain", popup));
    Make("Claim", popup).Add<Button>();
    controller = &holder.Add<VipUIController>();
    controller->tfVIPDailyBonus = Ref<Transform>(popup.transform());
    // Index 0 is the sprite for an unmet requirement and index 1 the one for a met requirement.
    controller->symbolRequires = {SpriteName("home/guide/require_off"), SpriteName("home/guide/require_on")};
    gift = &popup;
  }
  // A null epoch stands for no network: the reply carries a transport failure and no status or
  // body. The reply is delivered inside the call itself, before it returns. The lambda keeps only
  // the pointer, so the string must outlive it, as the constants and literals used here do.
  void Serve(const char* epoch) {
    DateUtils::serviceGet = [epoch](std::string_view, std::function<void(const ServiceReply&)> done) {
      ServiceReply r;
      if (epoch) {
        r.status = 200;
        r.body = std::string("{\"epoch_time\": ") + epoch + "}";
      } else {
        r.transportFailed = true;
        r.error = "offline";
      }
      done(r);
    };
  }
  void Open() {
    top->SetActive(true);
    // Sixty frames of 1/60 second give the controller one second to start and to act on the
    // server's reply.
    for (int i = 0; i < 60; ++i) World::Get().Frame();
  }
  // The result is dereferenced unchecked, so the name must exist below the root and carry a Text.
  Text& Named(Object& root, const char* name) { return *TransformUtils::GetRecursive<Text>(root.transform(), name); }

  Object* top = nullptr;
  Object* gift = nullptr;
  VipUIController* controller = nullptr;
};

TEST_F(Vip, TheHighestRowWhoseRequirementIsMetGivesTheLevel) {
  struct Case {
    std::initializer_list<std::pair<int, int>> rows;
    int last, level;
  };
  // The last case is out of order on purpose. With level 6 done, only the third row, which needs
  // 5, is met, and the answer is 3: the position of the highest met row, not the number of met
  // rows, which would be 1.
  const Case cases[] = {
      {{{5, 0}, {15, 0}, {30, 0}, {50, 0}, {52, 0}}, 30, 3},
      {{{5, 0}, {15, 0}, {30, 0}, {50, 0}, {52, 0}}, 4, 0},
      {{{5, 0}, {15, 0}, {30, 0}, {50, 0}, {52, 0}}, 52, 5},
      {{{10, 0}, {40, 0}, {5, 0}, {60, 0}, {70, 0}}, 6, 3},
  };
  for (const Case& c : cases) {
    VIPManager& vip = VIPManager::Instance();
    vip.VipContainer = VipCollection::Parse(Table(c.rows), "test");
    // The cache is cleared for each case, so that a level left by the previous table cannot pass
    // for a fresh result.
    vip.VipIndex_FromCache = 0;
    LastLevel(c.last);
    EXPECT_EQ(vip.GetVip(), c.level) << c.last;
    EXPECT_EQ(vip.VipIndex_FromCache, 0) << "GetVip keeps nothing";
    EXPECT_EQ(vip.VipIndex(), c.level);
    EXPECT_EQ(vip.VipIndex_FromCache, c.level);
  }
  // The table is still the last case's. GetVipElement takes a zero-based row and returns a
  // one-based level: argument 1 is the row needing 40, unmet and so 0, while argument 2 is the row
  // needing 5 and gives 3.
  LastLevel(6);
  EXPECT_EQ(VIPManager::Instance().GetVipElement(1), 0);
  EXPECT_EQ(VIPManager::Instance().GetVipElement(2), 3);
  EXPECT_EQ(VIPManager::Instance().GetVipElement(7), 0) << "outside the table";
  EXPECT_EQ(VIPManager::Instance().Row(6), nullptr);
}

TEST_F(Vip, TheGameTableHoldsFiveRowsAndTheLastGivesOnlyGems) {
  const auto& rows = VIPManager::Instance().VipContainer.m_vips;
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].requires_.RequireLevel, 5);
  EXPECT_EQ(rows[4].rewards.dailyGift.Gold, 0);
  EXPECT_GT(rows[4].rewards.dailyGift.Gem, 0);
  EXPECT_TRUE(rows[4].rewards.ShipHighlight);
  // XML cut off inside an element must throw rather than yield a partly filled table.
  EXPECT_THROW(VipCollection::Parse("<VipCollection><Vips><Vip><Requires><RequireLevel>x", "bad"), EngineError);
}

TEST_F(Vip, CardsShowTheirPerksAndButtonsPickACard) {
  // Level 20 passes the requirements 5 and 15 but not 30, so both symbol states appear on one
  // screen.
  LastLevel(20);
  Build();
  Open();
  Object& card1 = *controller->VipStatusContains[0];
  EXPECT_NE(Named(card1, "Reward (1)").text.find("<color=yellow>1000"), std::string::npos);
  EXPECT_EQ(Named(*controller->VipStatusContains[4], "Reward (0)").text, "No more ads");
  EXPECT_NE(Named(card1, "txtVipRequire (1)").text.find("<b>5</b>"), std::string::npos);
  auto symbol = [&](int card) {
    return TransformUtils::GetRecursive<ui::Image>(controller->VipStatusContains[card]->transform(), "Symbol")->sprite;
  };
  EXPECT_EQ(symbol(1), SpriteName("home/guide/require_on")) << "level 15 is passed";
  // This only demands that the sprite is not the met one; it does not fix which other sprite is
  // shown.
  EXPECT_NE(symbol(2), SpriteName("home/guide/require_on")) << "level 30 is not";
  // The list is zero-based, so index 3 is button VIP4, which Build placed at x 400. The marker,
  // the header and the open card must all follow it.
  controller->VipButtonContains[3]->onClick.Invoke();
  EXPECT_TRUE(controller->VipStatusContains[3]->activeSelf());
  EXPECT_FALSE(controller->VipStatusContains[0]->activeSelf());
  EXPECT_EQ(controller->Selected->anchoredPosition, (Vec2{400, 0}));
  EXPECT_EQ(controller->txtHeader->text, "<color=yellow>VIP 4</color>");
}

TEST_F(Vip, TheDailyGiftNeedsALevelANewDayAndTheServersDate) {
  struct Case {
    int last;
    const char* served;
    bool claimedToday, shown;
  };
  // Each of the first four cases breaks one condition and leaves the others met, so a shown gift
  // points at the check that failed. The last case meets them all.
  const Case cases[] = {
      {4, kToday, false, false},      // no VIP level
      {5, nullptr, false, false},     // no network answer
      {5, kYesterday, false, false},  // the device's day is not the server's
      {5, kToday, true, false},       // taken today already
      {5, kToday, false, true},
  };
  for (const Case& c : cases) {
    LastLevel(c.last);
    Serve(c.served);
    // The saved time of day differs from the served one, so the match rests on the date alone. It
    // has to be saved before Open, when the controller decides.
    if (c.claimedToday) prefs.SetString(VIPConstantKeys::LASTDATE_VIP_DAILY_BONUS, "2026-03-02 08:00:00");
    Build();
    Open();
    EXPECT_EQ(gift->activeSelf(), c.shown) << c.last << " " << (c.served ? c.served : "offline");
    top->Destroy();
    World::Get().Frame();
    // Cleared so that TearDown does not destroy the same object again.
    top = nullptr;
    // Without this, the claim date of the fourth case would hide the gift in the fifth.
    prefs.DeleteAll();
  }
}

TEST_F(Vip, TheGiftShowsItsLevelAndHidesAGoldOfNothing) {
  // Level 3 meets the first row, needing 1, but not the second, needing 90, so the gift is that of
  // VIP1: no gold and 7 gems.
  VIPManager::Instance().VipContainer = VipCollection::Parse(Table({{1, 0}, {90, 0}}), "test");
  LastLevel(3);
  Serve(kToday);
  Build();
  Open();
  ASSERT_TRUE(gift->activeSelf());
  EXPECT_EQ(Named(*gift, "Status").text, "<color=yellow>VIP1</color> <color=orange>DAILY REWARD</color>");
  EXPECT_FALSE(TransformUtils::GetRecursive(gift->transform(), "GoldRewardContain")->activeSelf());
  EXPECT_EQ(Named(*gift, "AmountGem").text, "7");
  // Without the wallet to pay it, the claim keeps the gift due.
  test::ExpectEngineErrors(1);
  controller->ClaimRewardVIP();
  // The saved date is what marks a day as taken, so its absence means the gift is offered again.
  EXPECT_FALSE(prefs.HasKey(VIPConstantKeys::LASTDATE_VIP_DAILY_BONUS));
}

}  // namespace
}  // namespace sw
