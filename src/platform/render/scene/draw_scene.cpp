// Sorting and drawing the scene's drawables.
#include "platform/render/scene/draw_scene.hpp"

#include <algorithm>
#include <array>

#include "platform/core/errors.hpp"
#include "platform/core/world.hpp"
#include "platform/render/drawable.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene/draw_pose.hpp"
#include "platform/render/scene/scene_camera.hpp"
#include "platform/render/scene/sort_serials.hpp"
#include "platform/render/scene/sorting_group.hpp"
#include "platform/render/scene/sprite_mask.hpp"

namespace sw {
namespace {

// Sorting groups nest at most this deep for sorting; deeper ones sort with their innermost ancestors kept.
constexpr int kMaxGroupDepth = 7;
// Stencil groups: the masks' shapes, and the rest of the view around them.
constexpr int kInsideGroup = 1;
constexpr int kOutsideGroup = 2;
// The rest of the view is written as a quad this many times the view's size, so no edge is missed.
constexpr float kOutsideMargin = 2.f;

DrawScene* gCurrent = nullptr;

// One step of a sort key: a unit's layer, order and creation.
struct Level {
  int layer = 0, order = 0;
  uint64_t serial = 0;
  auto operator<=>(const Level&) const = default;
};

// A drawable's key: its outermost sorting group first, down to the drawable itself.
struct Item {
  Drawable* drawable;
  std::array<Level, kMaxGroupDepth + 1> levels;
  int depth;
  bool operator<(const Item& o) const {
    return std::lexicographical_compare(levels.begin(), levels.begin() + depth, o.levels.begin(),
                                        o.levels.begin() + o.depth);
  }
};

Item KeyOf(Drawable& d, uint64_t serial) {
  // Groups innermost first; past the cap the innermost are dropped, as the outer ones order the larger units.
  std::array<Level, kMaxGroupDepth> groups;
  int n = 0;
  for (const Transform* t = &d.object().transform(); t; t = t->parent()) {
    auto* g = t->object().Get<SortingGroup>();
    if (!g || !g->isActiveAndEnabled()) continue;
    if (n == kMaxGroupDepth) std::move(groups.begin() + 1, groups.end(), groups.begin()), --n;
    groups[n++] = {g->sortingLayer.index, g->order, g->serial()};
  }
  Item item{&d, {}, n + 1};
  for (int i = 0; i < n; ++i) item.levels[i] = groups[n - 1 - i];
  item.levels[n] = {d.sortingLayer(), d.order, serial};
  return item;
}

}  // namespace

DrawScene::DrawScene(Renderer& renderer, SpriteAtlas& sprites, GlyphCache& glyphs, FontFamily fonts)
    : renderer_(renderer), sprites_(sprites), glyphs_(glyphs), fonts_(fonts) {}

void DrawScene::CollectSorted(std::vector<Drawable*>& out) {
  static std::vector<Item> items;  // kept between frames so sorting allocates nothing once warm
  items.clear();
  const auto& all = Drawable::All();
  const auto& serials = DrawableSerials();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i]->isActiveAndEnabled()) items.push_back(KeyOf(*all[i], serials[i]));
  std::sort(items.begin(), items.end());
  out.clear();
  for (auto& item : items) out.push_back(item.drawable);
}

DrawScene& DrawScene::Current() {
  if (!gCurrent) throw EngineError("drawing outside the draw pass");
  return *gCurrent;
}

void DrawScene::Draw(float frameAlpha) {
  float alpha = World::Get().physicsAlpha();
  SetFrameAlpha(frameAlpha);
  Camera& view = renderer_.View();
  Color background = Color::Black();
  if (SceneCamera* camera = SceneCamera::Main()) {
    view.SetView(camera->centre(), camera->halfHeight);
    background = camera->background;
  } else {
    view.SetView({0, 0}, SceneCamera::kDefaultHalfHeight);
  }
  renderer_.BeginFrame(background);
  alpha_ = alpha;
  written_.clear();
  CollectSorted(order_);
  gCurrent = this;
  DrawContext ctx{renderer_, alpha};
  for (Drawable* d : order_) World::Guard(*d, "draw", [&] { d->Draw(ctx); });
  gCurrent = nullptr;
  renderer_.EndFrame();
  drawCalls_ = renderer_.drawCalls();
}

int DrawScene::MaskFor(const Drawable& drawable, MaskInteraction interaction) {
  if (interaction == MaskInteraction::None) return 0;
  reaching_.clear();
  const SortingGroup* group = SortingGroup::Of(drawable.object());
  for (const SpriteMask* m : SpriteMask::Enabled())
    if (!m->image.empty() && m->Reaches(drawable, group)) reaching_.push_back(m);
  if (reaching_.empty()) return interaction == MaskInteraction::InsideMask ? -1 : 0;
  if (reaching_ != written_) {
    // The whole view first, so that what earlier masks wrote no longer counts; then the shapes over it.
    Rect v = renderer_.View().WorldView();
    SpriteDraw rest;
    rest.sprite = renderer_.WhiteSprite();
    rest.world = Affine::Pose(v.Center(), 0, {1, 1});
    rest.size = {v.w * kOutsideMargin, v.h * kOutsideMargin};
    renderer_.SubmitMask(rest, kOutsideGroup);
    for (const SpriteMask* m : reaching_) {
      SpriteDraw shape;
      shape.sprite = m->image.Resolve(sprites_);
      shape.world = DrawPose(m->transform(), alpha_);
      renderer_.SubmitMask(shape, kInsideGroup, m->alphaCutoff);
    }
    written_ = reaching_;
  }
  return interaction == MaskInteraction::InsideMask ? kInsideGroup : kOutsideGroup;
}

}  // namespace sw
