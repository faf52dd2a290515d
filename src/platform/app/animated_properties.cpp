// The properties of the engine's own components that animation clips may key. Registered here, where every
// module is in reach, so that no module below depends on the animator.
#include "platform/animation/animatable_properties.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/scene/sprite.hpp"
#include "platform/render/scene/world_text.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace sw {
namespace {

using P = AnimatableProperties;

// Registers a getter and a setter for each animatable property, under a "Component.property" key,
// while the program's statics are initialised. The value type follows from the lambdas: Color,
// bool, float, Vec2, or a string for a sprite's image. Colours, alpha and fill amount are written
// straight to their fields, while enabled flags and rect geometry go through the component's own
// setters. The constant itself carries nothing; it gives the registering lambda a place to run
// once.
const bool kRegistered = [] {
  P::Register<Sprite>(
      "Sprite.color", [](Sprite& s) { return s.color; }, [](Sprite& s, Color c) { s.color = c; });
  P::Register<Sprite>(
      "Sprite.additive", [](Sprite& s) { return s.additive; }, [](Sprite& s, Color c) { s.additive = c; });
  // Images are keyed by name: the getter hands out the name and the setter builds a new SpriteName
  // from the keyed string.
  P::Register<Sprite>(
      "Sprite.image", [](Sprite& s) { return s.image.name(); },
      [](Sprite& s, const std::string& name) { s.image = SpriteName(name); });
  P::Register<Sprite>(
      "Sprite.enabled", [](Sprite& s) { return s.enabled(); }, [](Sprite& s, bool on) { s.SetEnabled(on); });
  P::Register<WorldText>(
      "WorldText.color", [](WorldText& t) { return t.color; }, [](WorldText& t, Color c) { t.color = c; });
  P::Register<Collider>(
      "Collider.enabled", [](Collider& c) { return c.enabled(); }, [](Collider& c, bool on) { c.SetEnabled(on); });
  // Read from the field but written through the setter, so that whatever the setter does beyond
  // storing the value also happens for animated changes.
  P::Register<RectTransform>(
      "RectTransform.anchoredPosition", [](RectTransform& r) { return r.anchoredPosition; },
      [](RectTransform& r, Vec2 p) { r.SetAnchoredPosition(p); });
  P::Register<RectTransform>(
      "RectTransform.sizeDelta", [](RectTransform& r) { return r.sizeDelta; },
      [](RectTransform& r, Vec2 s) { r.SetSizeDelta(s); });
  P::Register<ui::Image>(
      "Image.color", [](ui::Image& i) { return i.color; }, [](ui::Image& i, Color c) { i.color = c; });
  P::Register<ui::Image>(
      "Image.fillAmount", [](ui::Image& i) { return i.fillAmount; }, [](ui::Image& i, float a) { i.fillAmount = a; });
  P::Register<Text>(
      "Text.color", [](Text& t) { return t.color; }, [](Text& t, Color c) { t.color = c; });
  P::Register<CanvasGroup>(
      "CanvasGroup.alpha", [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; });
  return true;
}();

}  // namespace
}  // namespace sw
