/*
 * Runs the guided tours: a sequence of tips, each with a dialog, a mask point over its target and
 * text that appears word by word. StartGuideLine picks a sequence and Opening brings up the
 * overlay; then each GotitClick moves on a step until GuideDone closes the overlay and stores that
 * sequence as done. The level select's pointing hands are hidden meanwhile and brought back at the
 * end. Other modules reach the running instance through the function links set on waking.
 */
#include "modes/tutorials/guide_line.hpp"

#include <fmt/format.h>

#include "foundation/services/config/remote_config_wrapper.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/state/foundation_links.hpp"
#include "home/navigation/home_links.hpp"
#include "modes/level_select/selected_level_manager.hpp"
#include "modes/tutorials/widget_place.hpp"
#include "platform/engine.hpp"

namespace sw {

SW_COMPONENT(GuideLine);
SW_ACTION(GuideLine, GotitClick);
SW_ACTION(GuideLine, GuideDone);

namespace {

// Only these two sequences have their texts filled in and can be started; StartGuideLine turns
// every other number away.
constexpr std::array<int, 2> kRunnableSequences{GuideLine::kHomeSequence, GuideLine::kPreBattleSequence};

// The level select's pointing hands over its battle and start buttons.
Object* HandTouchBattle() {
  // Looked up on each call and null while no level select exists, which HideHand and RestoreHand
  // both accept.
  SelectedLevelManager* levels = SelectedLevelManager::instance.get();
  return levels ? levels->HandTouchBattle.get() : nullptr;
}
Object* HandTouchStart() {
  SelectedLevelManager* levels = SelectedLevelManager::instance.get();
  return levels ? levels->HandTouchStart.get() : nullptr;
}

// Sets the flag only if the hand was showing, so RestoreHand does not bring up a hand that was
// already hidden before the guide.
void HideHand(Object* hand, bool& wasShown) {
  if (!hand || !hand->activeSelf()) return;
  hand->SetActive(false);
  wasShown = true;
}

void RestoreHand(Object* hand, bool wasShown) {
  if (wasShown && hand) hand->SetActive(true);
}

}  // namespace

void GuideLine::GuideData::Describe(Fields& f) {
  f("targetObject", targetObject)("guide_pos", guide_pos)("guidetext_alignment", guidetext_alignment)(
      "content", content)("sizeMask", sizeMask);
}

// The order matters: FillTips matches entry i to item i of the scene's list, so moving an entry
// puts its text on another target. PreBattleTips also reads entry 9 by index.
const std::array<GuideLine::TipText, 11>& GuideLine::HomeTips() {
  static const std::array<TipText, 11> tips{{
      {"guide_home_daily_gift",
       "Daily Gift: You will receive gold, gems, items, magic box every day. Please don\\'t forget to login KZV game "
       "each day to get them."},
      {"guide_home_spinner", "Spinner: Use it to see how luck are you."},
      {"guide_home_online_reward", "Online Reward: Play as much as possible help you get more gold, gems."},
      {"guide_home_settings",
       "Settings: You can change control, sound, graphics as you like. If you love KZV game, you can like Facebook "
       "page for better support."},
      {"guide_home_battle", "It\\'s time to join Battle. Let\\'s fight enemies, kill bosses to save the world."},
      {"guide_home_upgrade_ship",
       "If you aircraft is too weak, go here to upgrade your aircraft or buy new powerful aircraft."},
      {"guide_home_achievement",
       "Daily Quest &amp; Achievement: Complete your tasks everyday to get more gold/gems even receive amazing item."},
      {"guide_home_shop", "Shop: buy gold, gems and support items for your next battle."},
      {"guide_home_magic_box", "Magic Box: open it to get amazing items, gold and gems for upgrading your aircraft."},
      {"guide_home_campaign",
       "You have 3 campaigns Normal - Hard - Crazy. Normal campaign for newbie, advanced player should pick Hard - "
       "Crazy to challenge your self."},
      {"guide_home_battle", "It\\'s time to join Battle. Let\\'s fight enemies, kill bosses to save the world."},
  }};
  return tips;
}

const std::array<GuideLine::TipText, 4>& GuideLine::PreBattleTips() {
  static const std::array<TipText, 4> tips{{
      {"guide_home_campaign", HomeTips()[9].english},
      {"guide_home_start_select_ship", "Change your aircraft before you play."},
      {"guide_home_start_items", "Support Items that will help/protect your aircraft during playing time."},
      {"guide_home_start", "Let's play KZV game now to get relaxing time by killing enemies. Haha"},
  }};
  return tips;
}

void GuideLine::Describe(Fields& f) {
  f("Guideline1/tip", Guideline1)("Guideline2/tip", Guideline2)("Guideline3/tip", Guideline3)(
      "Guideline4", Guideline4, kChild)("Guideline5/tip", Guideline5)("Guideline6/tip", Guideline6)(
      "Guideline7", Guideline7, kChild)("Guideline8/tip", Guideline8)("Guideline9/tip", Guideline9)("Guideline10/tip",
                                                                                                    Guideline10);
  f("GuideLineMask", GuideLineMask)("GuideLineBlock", GuideLineBlock)("GuideAnimation", GuideAnimation)(
      "GuideLinePoint", GuideLinePoint)("GuideAnimator", GuideAnimator)("MaskPointAnimator", MaskPointAnimator)(
      "rect_dialogGuide", rect_dialogGuide)("txt_guide", txt_guide)("s_keyboardTyping", s_keyboardTyping, kOptional);
}

// The preference that marks a sequence as finished, such as "guideline10" for sequence 10; 0 or
// absent means not yet done.
std::string GuideLine::DoneKey(int sequence) { return fmt::format("guideline{}", sequence); }

// Tests the parent of GuideLineBlock, since that is the object Opening activates and GuideDone
// deactivates for the whole overlay.
bool GuideLine::OverlayShown() {
  GuideLine* g = instance.get();
  if (!g || !g->GuideLineBlock) return false;
  Transform* overlay = g->GuideLineBlock->transform().parent();
  return overlay && overlay->object().activeInHierarchy();
}

bool GuideLine::MaskShown() {
  GuideLine* g = instance.get();
  return g && g->GuideLineMask && g->GuideLineMask->activeInHierarchy();
}

void GuideLine::OnWake() {
  instance = Ref<GuideLine>(*this);
  // The links capture nothing and look up the instance when called, so after this component is
  // destroyed they do nothing or answer false.
  FoundationLinks::startGuideLine = [](int n) {
    if (GuideLine* g = instance.get()) g->StartGuideLine(n);
  };
  HomeLinks::guideBlocksBackKey = [] { return OverlayShown(); };
  HomeLinks::guideMaskShown = [] { return MaskShown(); };
}

void GuideLine::OnDestroy() {
  // A newer instance may already have taken the place; only the current holder clears it.
  if (instance.get() == this) instance.reset();
}

void GuideLine::OnStart() { FillTips(); }

// A request may come before this component has started (the home screen asks when it starts), so either fills
// the texts, once.
void GuideLine::FillTips() {
  if (tipsFilled_) return;
  tipsFilled_ = true;
  auto fill = [this](std::vector<GuideData>& list, const auto& tips, int sequence) {
    // A scene list that is too short throws, as a tip would have no target; extra items are
    // accepted and keep the content they were authored with.
    if (list.size() < tips.size())
      throw EngineError(
          fmt::format("{}: sequence {} holds {} tips, needs {}", object().Path(), sequence, list.size(), tips.size()));
    for (size_t i = 0; i < tips.size(); ++i)
      list[i].content = LocalizeString::GetLocalizeStringByKey(tips[i].key, tips[i].english);
  };
  fill(Guideline1, HomeTips(), kHomeSequence);
  fill(Guideline10, PreBattleTips(), kPreBattleSequence);
}

std::vector<GuideLine::GuideData>* GuideLine::Sequence(int n) {
  std::array<std::vector<GuideData>*, 10> all{&Guideline1, &Guideline2, &Guideline3, &Guideline4, &Guideline5,
                                              &Guideline6, &Guideline7, &Guideline8, &Guideline9, &Guideline10};
  // Sequence numbers count from 1, so 10 gives index 9; anything outside 1 to 10 gives null.
  return n >= 1 && n <= 10 ? all[static_cast<size_t>(n - 1)] : nullptr;
}

void GuideLine::StartGuideLine(int n) {
  PrefStore& prefs = Engine::prefs();
  if (!RemoteConfigWrapper::isShowGuideLine()) {
    // With the guide switched off by the remote config, both sequences are marked done, so
    // switching it on later does not start them for this player.
    for (int s : kRunnableSequences)
      if (prefs.GetInt(DoneKey(s)) == 0) prefs.SetInt(DoneKey(s), 1);
    return;
  }
  if (n != kHomeSequence && n != kPreBattleSequence) return;
  if (prefs.GetInt(DoneKey(n)) == 1) return;
  FillTips();
  current_guide = n;
  // Works on a copy of the list, taken after FillTips so that it carries the localized texts.
  ListGuideLine = *Sequence(n);
  // The pre-battle sequence begins at its second tip, so its campaign tip at index 0 is not shown.
  step_guide = n == kHomeSequence ? 0 : 1;
  StartRoutine(Opening());
}

// Hides the hands one frame after the request, then waits kOpenDelay before the overlay's parent
// and the mask come up. ShowTips runs last, so its animators play on objects that are already
// active.
Routine GuideLine::Opening() {
  co_await NextFrame();
  HideHand(HandTouchBattle(), HandTouch1_isActive);
  HideHand(HandTouchStart(), HandTouch2_isActive);
  GuideLineBlock->SetActive(true);
  co_await Seconds(kOpenDelay);
  if (Transform* overlay = GuideLineBlock->transform().parent()) overlay->object().SetActive(true);
  GuideLineMask->SetActive(true);
  ShowTips();
}

void GuideLine::ShowTips() {
  if (step_guide < 0 || step_guide >= static_cast<int>(ListGuideLine.size())) return;
  const GuideData& tip = ListGuideLine[static_cast<size_t>(step_guide)];
  txt_guide->text.clear();
  GuideLineBlock->SetActive(true);
  if (tip.guide_pos)
    if (auto* at = tip.guide_pos->object().Get<RectTransform>())
      rect_dialogGuide->SetAnchoredPosition(at->anchoredPosition);
  txt_guide->alignment = ChildAlignment::MiddleLeft;
  // The mask point's parent is moved to the target, while the point itself takes only the scale
  // from sizeMask.
  if (Transform* spot = GuideLinePoint->parent(); spot && tip.targetObject)
    PlaceWidgetAt(*spot, tip.targetObject->transform().position());
  GuideLinePoint->SetLocalScale({tip.sizeMask.x, tip.sizeMask.y});
  GuideAnimator->Play("Guide_show", 0, 0);
  MaskPointAnimator->Play("MaskPoint_show", 0, 0);
  // Ends the typing of the previous tip first, or two routines would write to the same text field.
  StopRoutine(textRoutine_);
  // The routine takes the text by value, so it keeps its own copy across the waits even if
  // ListGuideLine is replaced.
  textRoutine_ = StartRoutine(TextAnimation(tip.content, kWordDelay, kTextDelay));
}

// Each word is due a fixed time after the previous one's due time, so frame steps do not add up over a tip.
Routine GuideLine::TextAnimation(std::string text, float delayPerWord, float startDelay) {
  // With start delay s and word delay d, word k (from 0) is due s + (k + 1) * d after the start:
  // for s = 1 and d = 0.5, the third word is due at 2.5 seconds.
  double due = Time::time() + startDelay;
  while (Time::time() < due - kTimeSlack) co_await NextFrame();
  std::vector<std::string> words;
  // Splits at every single space. Two spaces in a row give an empty word, which takes its own
  // delay and keeps the spacing when joined again; an empty text gives one empty word, so
  // words.front() is valid.
  for (size_t begin = 0;;) {
    size_t space = text.find(' ', begin);
    words.push_back(text.substr(begin, space == std::string::npos ? std::string::npos : space - begin));
    if (space == std::string::npos) break;
    begin = space + 1;
  }
  due += delayPerWord;
  while (Time::time() < due - kTimeSlack) co_await NextFrame();
  std::string shown = words.front();
  txt_guide->text = shown;
  for (size_t i = 1; i < words.size(); ++i) {
    shown += ' ';
    shown += words[i];
    due += delayPerWord;
    while (Time::time() < due - kTimeSlack) co_await NextFrame();
    txt_guide->text = shown;
    // The typing sound is optional and starts with the second word; the first one appears
    // silently.
    if (s_keyboardTyping) s_keyboardTyping->Play();
  }
}

void GuideLine::GotitClick() {
  StopRoutine(textRoutine_);
  ++step_guide;
  // With four pre-battle tips starting at step 1, the first two clicks lead to steps 2 and 3, and
  // the third reaches 4 and ends the guide.
  if (step_guide < static_cast<int>(ListGuideLine.size())) {
    GuideAnimator->Play("Guide_hide", 0, 0);
    MaskPointAnimator->Play("MaskPoint_hide", 0, 0);
    StartRoutine(NextTip());
  } else {
    GuideDone();
  }
}

Routine GuideLine::NextTip() {
  // The hide animations play during this wait; ShowTips then moves the dialog and mask and starts
  // the show animations.
  co_await Seconds(kNextTipDelay);
  ShowTips();
}

void GuideLine::GuideDone() {
  // Also ends a pending Opening or NextTip, which could otherwise bring the guide back up after it
  // has been closed.
  StopAllRoutines();
  if (Transform* overlay = GuideLineBlock->transform().parent()) overlay->object().SetActive(false);
  GuideLineMask->SetActive(false);
  // Stored only at the end, so a guide left halfway starts from its first step at the next
  // request.
  Engine::prefs().SetInt(DoneKey(current_guide), 1);
  RestoreHand(HandTouchBattle(), HandTouch1_isActive);
  RestoreHand(HandTouchStart(), HandTouch2_isActive);
}

}  // namespace sw
