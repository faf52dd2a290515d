/*
 * Caches the panel's text and image components on waking, then tweens the alpha of both lists
 * together, from 0 to 1 on enabling and down to 0 on closing.
 */
#include "home/widgets/fade_in_animation.hpp"

namespace KZV::Common::Utils {

void FadeInAnimation::OnWake() {
  std::vector<sw::Text*> texts;
  std::vector<sw::ui::Image*> images;
  object().GetAllInChildren(texts);
  object().GetAllInChildren(images);
  AllTexts.assign(texts.begin(), texts.end());
  AllImages.assign(images.begin(), images.end());
}

void FadeInAnimation::FadeAll(std::optional<float> from, float to, float seconds) {
  auto fade = [&](sw::Graphic& g) {
    if (from) g.color = g.color.WithAlpha(*from);
    sw::Tween::Fade(g, to, seconds).Unscaled();
  };
  for (auto& t : AllTexts)
    if (t) fade(*t);
  for (auto& i : AllImages)
    if (i) fade(*i);
}

void FadeInAnimation::OnEnable() { FadeAll(0, 1, kFadeIn); }

void FadeInAnimation::Close() {
  // With no start alpha given, closing halfway through the opening fade continues from the alpha
  // reached instead of jumping to full first.
  FadeAll(std::nullopt, 0, kFadeOut);
  StartRoutine(HideAfter(kFadeOut));
}

sw::Routine FadeInAnimation::HideAfter(float seconds) {
  co_await sw::Seconds(seconds);
  object().SetActive(false);
}

SW_COMPONENT(FadeInAnimation);
SW_ACTION(FadeInAnimation, Close);

}  // namespace KZV::Common::Utils
