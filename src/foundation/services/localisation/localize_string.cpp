// Localised labels of the home screen and the battle scenes.
#include "foundation/services/localisation/localize_string.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/services/localisation/localize_utils.hpp"
#include "foundation/services/plugin/toast_android.hpp"

namespace sw {
namespace {

using KZV::Common::Utils::LocalizeUtils;

// Tables pair field names with text keys, and LocalizeString walks them twice: Describe ties each
// field name to an entry of `labels_`, and OnStart later fills those entries by the same names.
// Home, battle, difficulty and claim texts go through SetLocalizeStringByKey, which asks the
// plugin for the string. The duel, invitation and challenge texts come from the dictionary in
// LocalizeUtils instead. `SceneHome` decides which of the two fills runs, and label references
// left empty are skipped.
constexpr LabelKey kHomeLabels[] = {
    // Fields named as their keys.
    {"home_watch", "home_watch"},
    {"home_free", "home_free"},
    {"home_claim", "home_claim"},
    {"daily_gift", "daily_gift"},
    {"spin", "spin"},
    {"online_reward", "online_reward"},
    {"setting", "setting"},
    {"setting_control", "setting_control"},
    {"setting_master", "setting_master"},
    {"setting_music", "setting_music"},
    {"setting_sound_effect", "setting_sound_effect"},
    {"setting_graphics", "setting_graphics"},
    {"setting_graphics_high", "setting_graphics_high"},
    {"setting_graphics_medium", "setting_graphics_medium"},
    {"setting_graphics_low", "setting_graphics_low"},
    {"shop_not_enough_money", "shop_not_enough_money"},
    {"shop_question_enough", "shop_question_enough"},
    {"shop_gold_huge_stack_of_gems", "shop_gold_huge_stack_of_gems"},
    {"shop_gold_stack_of_gems", "shop_gold_stack_of_gems"},
    {"shop_gold_few", "shop_gold_few"},
    {"home_cancel", "home_cancel"},
    {"home_goshop", "home_goshop"},
    {"home_luckybox", "home_luckybox"},
    {"home_commonbox", "home_commonbox"},
    {"home_epicbox", "home_epicbox"},
    {"home_commonbox_detail", "home_commonbox_detail"},
    {"home_epic_detail", "home_epic_detail"},
    {"home_open", "home_open"},
    {"home_require", "home_require"},
    {"home_best_score", "home_best_score"},
    {"dialog_levelcomingsoon", "dialog_levelcomingsoon"},
    {"setting_sound", "setting_sound"},
    {"dialog_chooseship", "dialog_chooseship"},
    {"dialog_mainship", "dialog_mainship"},
    {"dialog_tinyship", "dialog_tinyship"},
    {"dialog_done", "dialog_done"},
    {"shop_get20gem", "shop_get20gem"},
    {"shop_get5gem", "shop_get5gem"},
    {"shop_50stars", "shop_50stars"},
    {"shop_100stars", "shop_100stars"},
    {"home_quitgame", "home_quitgame"},
    {"home_quitgame_detail", "home_quitgame_detail"},
    {"guide_btn_next", "guide_btn_next"},
    {"guide_btn_skip", "guide_btn_skip"},
    {"top_leaderboard", "top_leaderboard"},
    // Fields named otherwise.
    {"txt_selectItem", "home_select_booster"},
    {"home_watch2", "home_watch"},
    {"home_watch3", "home_watch"},
    {"shop_not_enough_money2", "shop_not_enough_gems"},
    {"shop_question_enough2", "shop_question_enough"},
    {"shop_gold_golden_chest", "shop_gem_golden_chest"},
    {"shop_gold_ruby_chest", "shop_gem_ruby_chest"},
    {"shop_gold_silver_chest", "shop_gem_silver_chest"},
    {"home_dailyquest", "daily_quest"},
    {"home_achievement", "achievement"},
    {"home_cancel2", "home_cancel"},
    {"dialog_cancel1", "home_cancel"},
    {"dialog_cancel2", "home_cancel"},
    {"home_goshop2", "home_goshop"},
    {"home_open2", "home_open"},
    {"achiv_get20gem", "shop_get20gem"},
    {"claim_common", "home_claim"},
    {"claim_epic", "home_claim"},
    {"tab_mainship", "dialog_mainship"},
    {"tab_tinyship", "dialog_tinyship"},
    {"dialog_notenoughPower_title", "dialog_not_en_power_title"},
    {"dialog_notenoughPower_content", "dialog_not_en_power_body"},
    {"dialog_notenoughPower_continues", "dialog_not_en_power_btn_continue"},
    {"dialog_notenoughPower_upgrade", "dialog_not_en_power_btn_upgrade"},
};

// Four rows, the `setting_` ones, repeat a field of the home table with the same key, so both
// fills write to one `labels_` entry. Describe compares field names to describe such a field once.
constexpr LabelKey kGameplayLabels[] = {
    {"setting_control", "setting_control"}, {"setting_master", "setting_master"},
    {"setting_music", "setting_music"},     {"setting_sound_effect", "setting_sound_effect"},
    {"gameplay_revive", "gameplay_revive"}, {"gameplay_pause", "gameplay_pause"},
    {"summary_mission", "summary_mission"}, {"summary_score", "summary_score"},
    {"summary_gold", "summary_gold"},       {"gameplay_watch", "home_watch"},
    {"gameplay_cancel", "home_cancel"},     {"summary_destroy_enemies", "daily_quest_destroy_enemies"},
};

// These fields share the `labels_` map with the two tables above, and Describe adds them without
// looking for duplicates, so a new field name must differ from those already there.
constexpr LocalizeString::PanelTitle kPanelTitles[] = {
    {"txt_TitleWin", "pvp_title_win", "txtTitleWin", false},
    {"txt_TitleLose", "pvp_title_lose", "txtTitleLose", false},
    {"txt_TitleRank", "pvp_title_rank", "txtTitleRank", false},
    {"txt_TitleNormal", "pvp_title_normal", "txtNormalMatch", false},
    {"txt_TitleAdvance", "pvp_title_advance", "txtAdvanceMatch", false},
    {"txt_TitleRevenge", "pvp_title_revenge", "txtRevenge", false},
    {"txt_TitleCancel", "pvp_title_cancel", "txtCancelSearching", false},
    {"txt_TitleChanllenge", "pvp_title_chanllenge", "txtChanllenge", true},
    {"txt_TitleDontShowAgain", "pvp_title_dontshowagain", "txtLabelDontShowAgain", true},
    {"txt_TitleAccept", "pvp_title_accept", "txtAccept", true},
    {"txt_TitleDecline", "pvp_title_decline", "txtDecline", true},
};

// The four "require" texts differ only in the middle name of their path, so that name is what
// leads to the right one. A path of two names leaves the third element null.
constexpr LocalizeString::ChallengeText kChallengeTexts[] = {
    {{"Header", "Title"}, "challenge_title"},
    {{"middle_contain", "txtTitleReward"}, "challenge_title_rewards"},
    {{"footer_contain", "ChanllegeNoRevival", "require"}, "challenge_title_no_revival"},
    {{"footer_contain", "ChanllegeLockSkill", "require"}, "challenge_title_lock_skills"},
    {{"footer_contain", "ChanllegeGainEnemies", "require"}, "challenge_title_gain_enemies"},
    {{"footer_contain", "ChanllegeImpactLockWeapon", "require"}, "challenge_title_lock_on_impact"},
    {{"DialogComingSoon", "txt_TitleRequestFailed"}, "challenge_coming_soon"},
    {{"DialogSelectItems", "title"}, "challenge_title_select_items"},
};

// The text of child `second` of child `first` of each child of a container.
void FillClaimButtons(Transform* container, int first, int second) {
  // An absent container is allowed, as its field is optional. Each row must have the nested
  // children at both indexes; only the Text on the last one may be null, which
  // SetLocalizeStringByKey passes over.
  if (!container) return;
  for (Transform* row : container->children())
    LocalizeString::SetLocalizeStringByKey(LocalizeString::kClaimKey,
                                           row->child(first).child(second).object().Get<Text>(), true);
}

// A descendant found breadth-first by each name in turn, or null after a debug line that says which is missing.
Transform* FindPath(Transform& root, std::span<const char* const> names) {
  // Each search starts at the previous match, not at the root: for "Header", "Title" the second
  // search covers only what lies below Header, so a Title elsewhere in the panel is not taken.
  Transform* at = &root;
  for (const char* name : names) {
    // A null name ends the path, which lets a two-name path sit in the three-element array.
    if (!name) break;
    at = at->FindDeep(name);
    if (!at) {
      DebugLog(fmt::format("{}: no descendant named {}", root.object().Path(), name));
      return nullptr;
    }
  }
  // With no names at all this is the root itself.
  return at;
}

}  // namespace

SW_COMPONENT(LocalizeString);

// The spans view constant tables that live as long as the program, so a caller may keep them. The
// content check of the text keys reads its names through these four functions, so a row added to a
// table is checked in both languages too.
std::span<const LabelKey> LocalizeString::HomeLabels() { return kHomeLabels; }
std::span<const LabelKey> LocalizeString::GameplayLabels() { return kGameplayLabels; }
std::span<const LocalizeString::PanelTitle> LocalizeString::PanelTitles() { return kPanelTitles; }
std::span<const LocalizeString::ChallengeText> LocalizeString::ChallengeTexts() { return kChallengeTexts; }

// `labels_[...]` creates an entry that is not there yet. Adding to a std::map leaves references to
// its other entries valid, so those handed to `f` earlier survive the later insertions; a
// container that moves its elements would break this.
void LocalizeString::Describe(Fields& f) {
  // `SceneHome` is the one field described without kOptional.
  f("SceneHome", SceneHome)("difficultlybar1", difficultlybar1, kOptional)("difficultlybar2", difficultlybar2,
                                                                           kOptional);
  f("ContainClaimDailyquest", ContainClaimDailyquest, kOptional)("ContainClaimAchievement", ContainClaimAchievement,
                                                                 kOptional);
  f("tf_pvp", tf_pvp, kOptional)("tf_inventation", tf_inventation, kOptional)("ChallengeUI", ChallengeUI, kOptional);
  for (const LabelKey& l : kHomeLabels) f(l.field, labels_[l.field], kOptional);
  // The battle's settings labels share their fields with the home screen's.
  for (const LabelKey& l : kGameplayLabels)
    if (std::none_of(std::begin(kHomeLabels), std::end(kHomeLabels),
                     [&](const LabelKey& h) { return std::string_view(h.field) == l.field; }))
      f(l.field, labels_[l.field], kOptional);
  for (const PanelTitle& t : kPanelTitles) f(t.field, labels_[t.field], kOptional);
}

// Only the face is taken from the font record. The first call in a run may also create
// LocalizeUtils and so read the JSON table, and a ContentError from that reading passes through
// here.
void LocalizeString::ApplyFont(Text& text, bool isBold) { text.font = LocalizeUtils::Instance().GetFont(isBold).face; }

// An empty key is still handed to the plugin, unlike in GetLocalizeStringByKey.
void LocalizeString::SetLocalizeStringByKey(std::string_view key, Text* comp, bool isBold) {
  if (!comp) return;
  ApplyFont(*comp, isBold);
  comp->text = UtilLib::ToastAndroid::getStringValue(std::string(key));
}

// `isBold` has no default here, so this overload is chosen only when all four arguments are given.
void LocalizeString::SetLocalizeStringByKey(std::string_view key, Text* comp, const std::string&, bool isBold) {
  SetLocalizeStringByKey(key, comp, isBold);
}

// The default depends on the key alone: if the plugin answers a non-empty key with an empty
// string, that empty string is returned.
std::string LocalizeString::GetLocalizeStringByKey(std::string_view key, const std::string& defaul_string) {
  if (key.empty()) return defaul_string;
  return UtilLib::ToastAndroid::getStringValue(std::string(key));
}

// The flag decides, not which references are set: with `SceneHome` false, a home label keeps its
// text unless its field is also in the gameplay table.
void LocalizeString::OnStart() {
  if (SceneHome)
    SetAllTextLocalizeHome();
  else
    SetAllTextLocalizeGameplay();
}

void LocalizeString::SetAllTextLocalizeHome() {
  // A bar that is set needs at least three children, each with a second child that carries the
  // text. The child's index picks the key: 0 gives home_normal_mode, 1 home_hard_mode and 2
  // home_crazy_mode.
  for (Transform* bar : {difficultlybar1.get(), difficultlybar2.get()}) {
    if (!bar) continue;
    for (int i = 0; i < 3; ++i)
      SetLocalizeStringByKey(kDifficultyKeys[i], bar->child(i).child(1).object().Get<Text>(), true);
  }
  // One key may fill several fields: home_cancel goes to home_cancel, home_cancel2, dialog_cancel1
  // and dialog_cancel2.
  for (const LabelKey& l : kHomeLabels) SetLocalizeStringByKey(l.key, labels_[l.field].get(), true);
  // The indexes follow the layout of the rows: the button text is child 0 of child 3 in a quest
  // row, but of child 5 in an achievement row. Reordering a row's children means changing them
  // here.
  FillClaimButtons(ContainClaimDailyquest.get(), 3, 0);
  FillClaimButtons(ContainClaimAchievement.get(), 5, 0);

  // The reference holds only until OnInitialized replaces the instance, so it is fetched for this
  // call and not kept.
  auto& dictionary = LocalizeUtils::Instance();
  for (const PanelTitle& t : kPanelTitles) {
    Transform* panel = t.invitation ? tf_inventation.get() : tf_pvp.get();
    Text* text = labels_[t.field].get();
    // A text set in the field wins over the search. With neither field nor panel the title is
    // skipped silently, while a panel without the descendant leaves a debug line.
    if (!text && panel) {
      Transform* found = panel->FindDeep(t.descendant);
      if (!found) {
        DebugLog(fmt::format("{}: no descendant named {}", panel->object().Path(), t.descendant));
        continue;
      }
      // The text found is not stored in `labels_`, so label() still gives the empty reference and
      // another fill searches again.
      text = found->object().Get<Text>();
    }
    if (!text) continue;
    ApplyFont(*text, true);
    // A key that the dictionary lacks yields an empty text, which blanks the title.
    text->text = dictionary.GetLocalizedValue(t.key);
  }
  SetLocalizeStringChallenge();
}

// Only the text changes here; the font stays as the scene has it, unlike the panel titles. A path
// that is not found skips its own row and the others still run.
void LocalizeString::SetLocalizeStringChallenge() {
  if (!ChallengeUI) return;
  auto& dictionary = LocalizeUtils::Instance();
  for (const ChallengeText& c : kChallengeTexts)
    if (Transform* at = FindPath(*ChallengeUI, c.path))
      if (Text* text = at->object().Get<Text>()) text->text = dictionary.GetLocalizedValue(c.key);
}

// This fill uses plugin strings alone and reads no dictionary text; LocalizeUtils serves it just
// for the font.
void LocalizeString::SetAllTextLocalizeGameplay() {
  for (const LabelKey& l : kGameplayLabels) SetLocalizeStringByKey(l.key, labels_[l.field].get(), true);
}

}  // namespace sw
