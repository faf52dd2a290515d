// Layout, drawing and the walk over a canvas's widgets.
#include "platform/ui/canvas.hpp"

#include <algorithm>

#include "platform/content/registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_fields.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/layout_group.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/rect_transform.hpp"

namespace sw {

// Keeps a shared list of canvases, places the widgets of each one, and walks them in drawing order
// for a visitor. Draw runs Layout first, then a walk whose DrawVisitor submits graphics and keeps
// the renderer's clips in step with the masks. Layout follows a flattened plan of the tree, while
// the walk recurses through the objects themselves. Both stop at a nested canvas, which handles
// its own branch. FrontToBack orders the active canvases the other way round, frontmost first.
constexpr const char* const kRenderModes[] = {"screen", "world"};
template <>
struct FieldTraits<RenderMode> {
  static const FieldType& Type() { return detail::ChoiceField<RenderMode>(kRenderModes); }
};

SW_COMPONENT(Canvas);

struct CanvasRegistry {
  std::vector<Canvas*> all;
  size_t nextSerial = 0;
};

namespace {
const std::shared_ptr<CanvasRegistry>& Registry() {
  static const auto registry = std::make_shared<CanvasRegistry>();
  return registry;
}
std::vector<Canvas*>& Canvases() { return Registry()->all; }

// The world rectangle around a widget's corners, for clipping.
Rect WorldBounds(const Affine& toWorld, const Rect& local) {
  // All four corners are needed because the transform may rotate: a unit square turned by 45
  // degrees has bounds about 1.41 wide, which two opposite corners alone would miss.
  Vec2 corners[4] = {toWorld.Apply(local.Min()), toWorld.Apply({local.x + local.w, local.y}),
                     toWorld.Apply(local.Max()), toWorld.Apply({local.x, local.y + local.h})};
  Vec2 lo = corners[0], hi = corners[0];
  for (Vec2 c : corners)
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)}, hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Draws what the walk reports.
struct DrawVisitor : Canvas::Visitor {
  DrawVisitor(Canvas& c, Renderer& r) : canvas(c), renderer(r) {}
  void Visit(Graphic& g, float alpha, bool) override {
    if (alpha <= 0) return;
    g.Submit(renderer, canvas.LocalToWorld(g.transform(), renderer.View()), alpha);
  }
  void PushMask(Object& o) override {
    Rect local = o.Get<RectTransform>() ? o.Get<RectTransform>()->rect() : Rect{};
    renderer.PushClip(WorldBounds(canvas.LocalToWorld(o.transform(), renderer.View()), local));
  }
  void PopMask() override { renderer.PopClip(); }
  Canvas& canvas;
  Renderer& renderer;
};
}  // namespace

// The serial only counts up and is not reused after a canvas is destroyed, so it stays a unique
// tie-breaker for sorting.
Canvas::Canvas() : serial_(Registry()->nextSerial++), registry_(Registry()) { Canvases().push_back(this); }
Canvas::~Canvas() {
  if (auto r = registry_.lock()) std::erase(r->all, this);
}

const std::vector<Canvas*>& Canvas::All() { return Canvases(); }

void Canvas::Describe(Fields& f) {
  f("renderMode", renderMode)("receivesInput", receivesInput);
  DescribeSorting(f);
}

void Canvas::PlanLayout() {
  layoutPlan_.clear();
  PlanLayout(object(), -1);
  layoutRects_.resize(layoutPlan_.size());
  layoutVersion_ = World::structureVersion();
}

// Appends the subtree depth first, so a parent's step precedes its children's and a subtree is one
// contiguous run. A root with children A (holding A1) and B gives steps 0, 1, 2, 3; A's end is 3,
// which is B.
void Canvas::PlanLayout(Object& o, int parent) {
  const int self = static_cast<int>(layoutPlan_.size());
  layoutPlan_.push_back({&o, o.Get<RectTransform>(), o.Get<LayoutGroup>(), parent, 0});
  for (Transform* child : o.transform().children())
    if (!child->object().Get<Canvas>()) PlanLayout(child->object(), self);  // a nested canvas lays itself out
  // Indexed afresh, since the recursive calls may have grown the vector and moved its steps.
  layoutPlan_[self].end = static_cast<uint32_t>(layoutPlan_.size());
}

void Canvas::Layout() {
  // The plan stands until the hierarchy changes: a screen at rest walks the same widgets every frame.
  if (layoutVersion_ != World::structureVersion()) PlanLayout();
  // Each widget is placed in its parent's rectangle, then its group arranges its children; an inactive branch
  // is placed but not entered.
  const uint32_t n = static_cast<uint32_t>(layoutPlan_.size());
  for (uint32_t i = 0; i < n;) {
    const LayoutStep& step = layoutPlan_[i];
    // The parent's step has a lower index, so its rectangle was already settled in this pass; a
    // parent without a rect transform has none to offer.
    const bool placed = step.parent >= 0 && step.rect && layoutPlan_[step.parent].rect;
    if (placed) layoutRects_[i] = step.rect->ApplyIn(layoutRects_[step.parent]);
    if (!step.object->activeInHierarchy()) {
      i = step.end;
      continue;
    }
    // Not placed by the walk (the canvas, or a widget under a plain object): its rectangle the long way.
    if (step.rect && !placed) layoutRects_[i] = step.rect->rect();
    // Runs before the children's steps, so what it sets on them is in place when their own
    // rectangles are worked out.
    if (step.group && step.group->enabled()) step.group->Arrange(step.rect ? &layoutRects_[i] : nullptr);
    ++i;
  }
}

Affine Canvas::LocalToWorld(const Transform& widget, const Camera& view) const {
  if (renderMode == RenderMode::WorldSpace) return widget.World();
  // Canvas pixels from the canvas's own pivot, then the reference canvas placed over the view.
  Affine inCanvas = transform().World().Inverse() * widget.World();
  // Samples the view's mapping at the canvas centre (540, 960) and one pixel along each axis; the
  // two differences become the matrix's axes and the centre its translation.
  Vec2 origin = view.CanvasToWorld(kReferenceSize * 0.5f);
  Vec2 unitX = view.CanvasToWorld(kReferenceSize * 0.5f + Vec2{1, 0}) - origin;
  Vec2 unitY = view.CanvasToWorld(kReferenceSize * 0.5f + Vec2{0, 1}) - origin;
  Affine canvasToWorld{unitX.x, unitX.y, unitY.x, unitY.y, origin.x, origin.y};
  return canvasToWorld * inCanvas;
}

void Canvas::Draw(DrawContext& ctx) {
  Layout();
  DrawVisitor v(*this, ctx.renderer);
  Walk(v);
}

void Canvas::Walk(Visitor& visitor) {
  if (!isActiveAndEnabled()) return;
  Walk(object(), 1, true, visitor);
}

void Canvas::Walk(Object& o, float alpha, bool blocks, Visitor& visitor) {
  if (!o.activeInHierarchy()) return;
  // Both settings accumulate down the branch: alpha 0.5 inside 0.5 gives 0.25, and once a group
  // stops blocking, nothing below can turn it back on.
  if (auto* g = o.Get<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha, blocks = blocks && g->blocksRaycasts;
  auto* mask = o.Get<Mask>();
  bool masked = mask && mask->enabled();
  // Pushed before the object's own graphics, so they are clipped as well as its children; every
  // push is matched by the pop at the end.
  if (masked) visitor.PushMask(o);
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visitor.Visit(*g, alpha, blocks);
  for (Transform* child : o.transform().children())
    if (!child->object().Get<Canvas>()) Walk(child->object(), alpha, blocks, visitor);
  if (masked) visitor.PopMask();
}

Canvas* Canvas::Of(const Object& object) {
  for (const Object* o = &object; o; o = o->parent())
    if (auto* c = o->Get<Canvas>()) return c;
  return nullptr;
}

void Canvas::FrontToBack(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Canvases())
    if (c->isActiveAndEnabled()) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    bool sa = a->renderMode == RenderMode::ScreenSpace, sb = b->renderMode == RenderMode::ScreenSpace;
    // The mode outranks the layer: a screen canvas on layer 0 still comes before a world canvas on
    // layer 5.
    if (sa != sb) return sa;
    if (a->sortingLayer() != b->sortingLayer()) return a->sortingLayer() > b->sortingLayer();
    if (a->order != b->order) return a->order > b->order;
    return a->serial_ > b->serial_;
  });
}

}  // namespace sw
