// The root of a tree of widgets, and the drawable that draws it. A screen canvas spans the letterboxed view over
// the world, laid out on the 1080 x 1920 reference canvas whatever the window's size; a world canvas is placed
// in the world by its transform (its pixels scaled by it) and sorts among sprites.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/drawable.hpp"

namespace sw {

class Camera;
class Graphic;
class LayoutGroup;
class RectTransform;
struct CanvasRegistry;

// Over the view on the reference canvas, or placed in the world.
enum class RenderMode : uint8_t { ScreenSpace, WorldSpace };

class Canvas : public Drawable {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  Canvas();
  ~Canvas() override;

  RenderMode renderMode = RenderMode::ScreenSpace;
  // Whether touches reach its widgets; off, they pass through it as if it were not there.
  bool receivesInput = true;

  void Describe(Fields& f) override;
  void Draw(DrawContext& ctx) override;

  // Arranges layout groups and places every rect transform below it, parents first.
  void Layout();
  // Maps the local frame of a widget below it (its pixels around its pivot) to the world.
  Affine LocalToWorld(const Transform& widget, const Camera& view) const;

  // What a walk over the widgets reports, in drawing order (what comes later lies in front).
  struct Visitor {
    virtual ~Visitor() = default;
    virtual void Visit(Graphic& graphic, float alpha, bool blocks) = 0;
    // A masked branch begins and ends; `object` holds the mask.
    virtual void PushMask(Object& object) = 0;
    virtual void PopMask() = 0;
  };
  void Walk(Visitor& visitor);

  // The nearest canvas at or above an object, or null.
  static Canvas* Of(const Object& object);
  // Every canvas in existence, in creation order.
  static const std::vector<Canvas*>& All();
  // The frontmost first: screen canvases above world ones, then by sorting layer, order and creation, later
  // in front.
  static void FrontToBack(std::vector<Canvas*>& out);

 private:
  void Walk(Object& object, float alpha, bool blocks, Visitor& visitor);
  void PlanLayout();
  void PlanLayout(Object& object, int parent);

  // What Layout visits, parents first, kept until the world's structure version moves on; activity, enabled
  // flags and every rect transform's fields are read as it goes.
  struct LayoutStep {
    Object* object;
    RectTransform* rect;  // or null
    LayoutGroup* group;   // or null
    int parent;           // the step of its parent object; -1 for the canvas's own
    uint32_t end;         // the step after its subtree
  };
  std::vector<LayoutStep> layoutPlan_;
  std::vector<Rect> layoutRects_;  // each step's own rectangle during a layout, for its children
  uint64_t layoutVersion_ = 0;
  size_t serial_ = 0;
  // Weak, so a canvas that outlives the registry at exit leaves it alone.
  std::weak_ptr<CanvasRegistry> registry_;
};

}  // namespace sw
