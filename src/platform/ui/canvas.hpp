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
  size_t serial_ = 0;
  // Weak, so a canvas that outlives the registry at exit leaves it alone.
  std::weak_ptr<CanvasRegistry> registry_;
};

}  // namespace sw
