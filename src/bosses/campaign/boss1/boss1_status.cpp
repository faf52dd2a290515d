/*
 * Fills the HUD's boss bar from the health of boss 1's parts. OnStart gathers the parts and looks
 * up the bar once; OnFrame then redraws the fill and picks the label, the bubble's countdown while
 * one runs and the share standing otherwise. The countdown comes from the Boss1Manager on the same
 * object.
 */
#include "bosses/campaign/boss1/boss1_status.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hud/ui_manager.hpp"
#include "bosses/campaign/boss1/boss1_manager.hpp"
#include "bosses/campaign/common/gun_boss_manager.hpp"
#include "foundation/services/localisation/localize_string.hpp"
#include "foundation/state/transform_utils.hpp"
#include "platform/ui/text.hpp"

namespace sw {

SW_COMPONENT(Boss1Status);

namespace {
// The texts of the bar, with their English fallbacks: the share standing, and the bubble's seconds left.
constexpr const char* kStandingKey = "battle_boss_standing";
constexpr const char* kShieldKey = "battle_boss_shield";
constexpr float kPercent = 100;

// Replaces the first {0}, three characters long; a text without one comes back unchanged.
std::string WithValue(std::string text, const std::string& value) {
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}
}  // namespace

void Boss1Status::OnStart() {
  parts_.clear();
  object().GetAllInChildren(parts_, true);  // the second form's parts wait inactive until it comes
  // Without a HUD or a bar, bar_ stays empty and OnFrame does nothing.
  if (UIManager* hud = UIManager::instance.get())
    if (Object* bar = TransformUtils::GetRecursive(hud->transform(), kBarPath)) {
      bar_ = Ref<Object>(*bar);
      if (Transform* fill = TransformUtils::GetTransformRecursive(bar->transform(), "Fill"))
        fill_ = Ref<Transform>(*fill);
      label_ = Ref<Text>(TransformUtils::GetRecursive<Text>(bar->transform(), "Label"));
    }
  Show(true);
}

float Boss1Status::Standing() const {
  // No parts counts as whole, which also keeps the division below from a zero count.
  if (parts_.empty()) return 1;
  float standing = 0;
  for (const GunBossManager* part : parts_) {
    if (part->is_break) continue;
    // A part that has not woken yet has no full health, and stands whole.
    standing += part->StartHealth > 0 ? std::clamp(part->health / part->StartHealth, 0.f, 1.f) : 1.f;
  }
  // Broken parts still count in the divisor: of 13 with three broken and one at half health, 9.5 /
  // 13 gives 0.73.
  return standing / static_cast<float>(parts_.size());
}

void Boss1Status::OnFrame() {
  if (!bar_) return;
  float standing = Standing();
  if (fill_) fill_->SetLocalScale({standing, 1});
  if (!label_) return;
  const Boss1Manager* boss = Get<Boss1Manager>();
  float shield = boss ? boss->ShieldSecondsLeft() : 0;
  // Both numbers round up, so the countdown reads 1 until the drop and a boss with any health left
  // never reads 0%. A share of 0.73 from 9.5 / 13 shows as 74.
  label_->text = shield > 0 ? WithValue(LocalizeString::GetLocalizeStringByKey(kShieldKey, "Shield drops in {0} s"),
                                        std::to_string(static_cast<int>(std::ceil(shield))))
                            : WithValue(LocalizeString::GetLocalizeStringByKey(kStandingKey, "Boss {0}%"),
                                        std::to_string(static_cast<int>(std::ceil(standing * kPercent))));
}

void Boss1Status::OnDisable() { Show(false); }

void Boss1Status::Show(bool on) {
  if (bar_) bar_->SetActive(on);
}

}  // namespace sw
