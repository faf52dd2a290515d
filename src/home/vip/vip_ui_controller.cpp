/*
 * Fills the VIP cards from the table and offers the daily VIP gift. On wake it finds the panel's
 * parts, wires each level button to its card and writes the texts. On start a routine checks the
 * level, the stored claim date and the network time before it opens the gift popup. Claiming pays
 * the gift through the wallet, stores the date that holds back the next offer, and closes the
 * popup.
 */
#include "home/vip/vip_ui_controller.hpp"

#include <fmt/format.h>

#include <memory>

#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "foundation/state/date_utils.hpp"
#include "foundation/state/static_funtion.hpp"
#include "foundation/state/transform_utils.hpp"
#include "home/daily_gift/daily_bonus.hpp"
#include "home/vip/vip_manager.hpp"
#include "platform/engine.hpp"

namespace KZV::App::VIP {

using namespace sw;
using ::KZV::Common::CommonResultCode;
using ::KZV::Common::DateUtils;

SW_COMPONENT(VipUIController);
SW_ACTION(VipUIController, ClaimRewardVIP);

namespace {

// The localised format of a key, filled with positional arguments ({0}, {1}, ...).
template <class... Args>
std::string Form(std::string_view key, const Args&... args) {
  std::string format = LocalizeString::GetLocalizeStringByKey(key, "");
  // Without arguments the text is returned unparsed, so braces in it do no harm.
  if constexpr (sizeof...(Args) == 0) {
    return format;
  } else {
    // The format is localised text known only at run time, so a bad placeholder surfaces as an
    // exception here. It is rethrown with the key, which tells which text to correct.
    try {
      return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error& e) {
      throw EngineError(
          fmt::format("the text \"{}\" is not a format of {} values: {}", key, sizeof...(Args), e.what()));
    }
  }
}

void SetNamed(Transform& root, std::string_view name, const std::string& value, bool bold) {
  Text* text = TransformUtils::GetRecursive<Text>(root, name);
  // A missing text stops the caller with the panel's path and the name sought, rather than leaving
  // a card half filled unnoticed.
  if (!text) throw EngineError(fmt::format("{} has no text \"{}\"", root.object().Path(), name));
  LocalizeString::ApplyFont(*text, bold);
  text->text = value;
}

Object& Named(Transform& root, std::string_view name) {
  Object* o = TransformUtils::GetRecursive(root, name);
  if (!o) throw EngineError(fmt::format("{} has no \"{}\"", root.object().Path(), name));
  return *o;
}

void Click() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->ClickEffect();
}

}  // namespace

void VipUIController::Describe(Fields& f) {
  f("VipStatusContains", VipStatusContains, kOptional)("VipButtonContains", VipButtonContains, kOptional)(
      "Selected", Selected, kOptional)("txtHeader", txtHeader, kOptional)("symbolRequires", symbolRequires)(
      "tfVIPDailyBonus", tfVIPDailyBonus)("FrameVIPsprites", FrameVIPsprites)("IconVIPsprites", IconVIPsprites);
}

// The controller runs beside its panel, in another template of the home screen, so when the scene leaves the
// panel's parts unset they are taken by name from the home screen's VIP panel.
void VipUIController::FindPanel() {
  // Only the card list is tested. A scene that sets the cards must therefore set the buttons,
  // frame and title as well, which OnWake verifies.
  if (!VipStatusContains.empty()) return;
  Transform* panel = TransformUtils::GetTransformRecursive(transform().root(), kPanelName);
  if (!panel) throw EngineError(object().Path() + ": no VIP panel \"" + std::string(kPanelName) + "\"");
  // The object names count from 1 while the lists count from 0: Card1 and VIP1 land at index 0.
  for (int i = 1; i <= VIPManager::kLevels; ++i) {
    VipStatusContains.emplace_back(Named(*panel, fmt::format("Card{}", i)));
    Object& button = Named(*panel, fmt::format("VIP{}", i));
    VipButtonContains.emplace_back(button.Require<Button>());
  }
  Selected = Ref<RectTransform>(Named(*panel, "Selected").Require<RectTransform>());
  txtHeader = Ref<Text>(Named(*panel, "Title").Require<Text>());
}

void VipUIController::OnWake() {
  Singleton::OnWake();
  // Singleton::OnWake has to run first; a controller that is not the instance stops here, before
  // it touches any button.
  if (instance() != this) return;
  FindPanel();
  if (Button* claim = TransformUtils::GetRecursive<Button>(*tfVIPDailyBonus, "Claim"))
    claim->onClick.AddListener(*this, [this] { ClaimRewardVIP(); });
  // ShowVipStatus and FillCards use these parts without testing them again, so an incomplete panel
  // is refused here.
  if (VipStatusContains.size() != VIPManager::kLevels || VipButtonContains.size() != VIPManager::kLevels || !Selected ||
      !txtHeader)
    throw EngineError(object().Path() + ": the VIP panel needs five cards, five buttons, a frame and a title");
  // Holds the buttons' rectangles in the same order as the buttons, so one index serves button,
  // rectangle and card.
  VipIconContains.clear();
  for (size_t i = 0; i < VipButtonContains.size(); ++i) {
    Button& button = *VipButtonContains[i];
    VipIconContains.emplace_back(button.object().Require<RectTransform>());
    // Clears listeners already on the button, leaving the card switch as the one thing this click
    // runs.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(*this, [this, i] { ShowVipStatus(static_cast<int>(i)); });
  }
  FillCards();
}

void VipUIController::FillCards() {
  VIPManager& vip = VIPManager::Instance();
  const auto& rows = vip.VipContainer.m_vips;
  // Read once on wake, so the requirement marks show the progress of that moment.
  int last = VIPManager::iLastLevel();
  std::string goldsGems = LocalizeString::GetLocalizeStringByKey("kzv_golds", "") + "/" +
                          LocalizeString::GetLocalizeStringByKey("kzv_gems", "");
  // The smaller count bounds the loop: a table of three rows leaves the last two cards as the
  // scene drew them.
  size_t cards = std::min(rows.size(), VipStatusContains.size());
  for (size_t i = 0; i < cards; ++i) {
    const Vip& row = rows[i];
    Transform& card = VipStatusContains[i]->transform();
    const auto& gift = row.rewards.dailyGift;
    // The wording follows the card's position, not the row's autoDoubleReward flags, so a table
    // change there needs a matching change here. Cards 0 to 3 list the ad reduction and the gold
    // and gem gift, cards 2 and 3 add the gold and gem line, and the last card has its own three
    // texts.
    if (i < 4) {
      SetNamed(card, "Reward (0)", Form("VIP_REWARD_FORM_1", prefixYellow, row.rewards.ReduceAds, "%", suffixYellow),
               false);
      SetNamed(card, "Reward (1)",
               Form("VIP_REWARD_FORM_2", prefixYellow, gift.Gold, suffixYellow, prefixLime, gift.Gem, suffixLime),
               false);
      if (i >= 2) SetNamed(card, "Reward (2)", Form("VIP_REWARD_FORM_4", prefixYellow, goldsGems, suffixYellow), false);
    } else {
      SetNamed(card, "Reward (0)", Form("VIP_REWARD_FORM_3"), false);
      SetNamed(card, "Reward (1)", Form("VIP_REWARD_FORM_7", prefixLime, gift.Gem, suffixLime), false);
      SetNamed(card, "Reward (2)",
               Form("VIP_REWARD_FORM_4", prefixYellow,
                    goldsGems + "/" + LocalizeString::GetLocalizeStringByKey("kzv_cards", ""), suffixYellow),
               false);
    }
    SetNamed(card, "txtVipRequire (1)",
             Form("VIP_REQUIRE_FORM_1", prefixYellowBold, row.requires_.RequireLevel, suffixYellowBold), false);
    // Entry 1 is the mark for a met requirement. An unmet one keeps the scene's sprite, as does a
    // list with fewer than two entries.
    if (last >= row.requires_.RequireLevel && symbolRequires.size() > 1)
      if (auto* mark = Named(card, "txtVipRequire (1)").GetInChildren<ui::Image>(true))
        mark->sprite = symbolRequires[1];
  }
}

void VipUIController::ShowVipStatus(int index) {
  if (index < 0 || index >= static_cast<int>(VipStatusContains.size())) return;
  Click();
  LocalizeString::ApplyFont(*txtHeader, true);
  txtHeader->text = Form("VIP_STATUS", prefixYellow, index + 1, suffixYellow);
  // Moves the frame onto the clicked button; index 2 frames VIP3 and the title above says 3.
  if (static_cast<size_t>(index) < VipIconContains.size())
    Selected->SetAnchoredPosition(VipIconContains[static_cast<size_t>(index)]->anchoredPosition);
  // Hides every card before showing one, so it does not matter which was open before.
  for (auto& card : VipStatusContains) card->SetActive(false);
  VipStatusContains[static_cast<size_t>(index)]->SetActive(true);
}

void VipUIController::OnStart() { StartRoutine(ShowDailyBonusVIP()); }

Routine VipUIController::ShowDailyBonusVIP() {
  VIPManager& vip = VIPManager::Instance();
  // The level and the stored date are tested first because they need no network request.
  if (vip.VipIndex() <= 0) co_return;
  // This key is written on claiming, not on showing, so a gift left unclaimed can be offered again
  // on the next start.
  if (!DailyBonus::IsNewDay(VIPConstantKeys::LASTDATE_VIP_DAILY_BONUS)) co_return;
  // Cleared before the wait, so an answer counts only if the callback reports OK during this
  // request.
  timeOk_ = false;
  co_await DateUtils::GetInternetTime([this](CommonResultCode code, DateUtils::DateTime time) {
    timeOk_ = code == CommonResultCode::OK;
    timeAnswer_ = time;
  });
  if (!timeOk_) {
    DebugLog("Network failed!");
    co_return;
  }
  if (!DateUtils::ValidatedDay(timeAnswer_)) co_return;
  co_await Seconds(kGiftDelay);
  // The level is computed again after the waits, during which progress or the manager may have
  // changed. The call also refreshes VipIndex_FromCache, which ClaimRewardVIP reads.
  int level = VIPManager::Instance().VipIndex();
  const Vip* row = VIPManager::Instance().Row(level);
  if (!row) co_return;
  Transform& popup = *tfVIPDailyBonus;
  SetNamed(popup, "Status", fmt::format(fmt::runtime(STATUS_FORM), level), true);
  const auto& gift = row->rewards.dailyGift;
  Object& goldRow = Named(popup, "GoldRewardContain");
  // A gift of 0 gold and 30 gems hides the gold row and shows the gems alone.
  goldRow.SetActive(gift.Gold >= 1);
  if (gift.Gold >= 1) SetNamed(popup, "AmountGold", std::to_string(gift.Gold), true);
  SetNamed(popup, "AmountGem", std::to_string(gift.Gem), true);
  popup.object().SetActive(true);
}

void VipUIController::ClaimRewardVIP() {
  Transform& popup = *tfVIPDailyBonus;
  // The open popup is the permission to claim. It is closed at the end, so a second click pays
  // nothing.
  if (!popup.object().activeSelf()) return;
  // Uses the level kept by the last VipIndex() call instead of computing it again;
  // ShowDailyBonusVIP makes such a call just before filling the popup.
  const Vip* row = VIPManager::Instance().Row(VIPManager::Instance().VipIndex_FromCache);
  StaticFuntion* wallet = StaticFuntion::_instance();
  // Without the wallet the gift would be marked taken and never paid.
  if (!wallet) return ReportError(object().Path(), "no wallet takes the VIP gift");
  if (row) {
    const auto& gift = row->rewards.dailyGift;
    if (gift.Gold > 0) wallet->InstanceGoldEffect(Named(popup, "GoldRewardContain").transform().position(), gift.Gold);
    wallet->InstanceGemEffect(Named(popup, "GemRewardContain").transform().position(), gift.Gem);
  }
  // The text comes from DailyBonus::DateText because DailyBonus::IsNewDay later tests what is
  // stored under this key.
  Engine::prefs().SetString(VIPConstantKeys::LASTDATE_VIP_DAILY_BONUS,
                            DailyBonus::DateText(Engine::clock().NowLocal()));
  popup.object().SetActive(false);
}

}  // namespace KZV::App::VIP
