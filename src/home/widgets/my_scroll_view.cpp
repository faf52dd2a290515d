/*
 * Lays the cells out once at start and keeps one snap position for each, then moves the whole
 * strip so that the current stage's position is reached. Drag events push the strip and leave a
 * direction behind; the late frame either plays that fling out and picks a stage, or glides to
 * curIndex. Both share `velocity`, so a drag's speed carries into the fling. Init needs OnFill set
 * beforehand and has to run before OnStart, which counts the children.
 */
#include "home/widgets/my_scroll_view.hpp"

#include <cmath>

#include "home/widgets/animation_ui_extension.hpp"
#include "home/widgets/preset_curves.hpp"

namespace KZV::UIHome {

using sw::Vec2;

void ScrollCell::OnWake() {
  animation = Animation::AnimationUIExtension::DOScaleOnCreate(transform(), Animation::PresetCurves::InOutEase(),
                                                               {0.5f, 0.5f}, {1, 1});
}

void ScrollCell::UpdateState(float normalizeTime) {
  if (animation) animation->UpdateManual(normalizeTime);
}

void ScrollCell::SetAction(std::function<void()> action) {
  sw::Button* button = Get<sw::Button>();
  if (!button) button = object().GetInChildren<sw::Button>(true);
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(*this, std::move(action));
}

void MyScrollView::Describe(sw::Fields& f) {
  f("Tab", Tab)("prefabItem", prefabItem, sw::kOptional)("content", content)("spacing", spacing)(
      "Sensitivity", Sensitivity)("decelerationRate", decelerationRate)("smoothTime", smoothTime);
}

void MyScrollView::OnWake() {
  if (!prefabItem) return;
  // The cell template's size sets the spacing of the snap positions.
  if (const sw::RectTransform* rect = prefabItem.prototype().Get<sw::RectTransform>()) {
    width = rect->sizeDelta.x;
    height = rect->sizeDelta.y;
  }
}

void MyScrollView::Init(int amount) {
  if (!OnFill) throw sw::EngineError(object().Path() + ": a carousel filled with no OnFill");
  for (int i = 0; i < amount; ++i) {
    sw::Object& cell = prefabItem.Instantiate(&content->transform());
    OnFill(i, cell);
  }
}

float MyScrollView::StripLength() const { return Axis(content->sizeDelta); }

void MyScrollView::OnStart() {
  sw::Transform& strip = content->transform();
  maxItem = strip.childCount();
  int n = maxItem;
  // n cells have n - 1 gaps: three cells of width 100 with spacing 20 make a strip of 340.
  float span = n > 0 ? spacing * static_cast<float>(n - 1) : 0;
  if (Horizontal()) {
    sizeOnceItem = width + spacing;
    content->SetSizeDelta({width * static_cast<float>(n) + span, height});
  } else {
    sizeOnceItem = height + spacing;
    content->SetSizeDelta({width, height * static_cast<float>(n) + span});
  }
  listPosition.clear();
  // Snap positions from the first cell's end to the last's: cell k is centred with the strip at entry k.
  for (int k = 0; k < n; ++k) {
    // With three cells and a step of 100 the entries are 100, 0 and -100. The cells sit at the
    // negated values, so moving the strip to 100 brings cell 0, placed at -100, to the centre.
    float steps = static_cast<float>(n - 1) * 0.5f - static_cast<float>(k);
    listPosition.push_back(OnAxis(steps * sizeOnceItem));
  }
  cells.clear();
  for (int k = 0; k < n; ++k) {
    sw::Transform& child = strip.child(k);
    ScrollCell* cell = child.object().Get<ScrollCell>();
    if (!cell) cell = &child.object().Add<ScrollCell>();
    cells.emplace_back(cell);
    cell->SetAction([this, k] { LefpToStage(k); });
    if (auto* rect = child.object().Get<sw::RectTransform>())
      rect->SetAnchoredPosition(listPosition[static_cast<size_t>(k)] * -1.f);
    else
      child.SetLocalPosition(listPosition[static_cast<size_t>(k)] * -1.f);
  }
}

void MyScrollView::OnFrame() {
  // The step stays 0 until OnStart has measured the cells, and it is the divisor below.
  if (sizeOnceItem <= 0) return;
  float at = Axis(content->anchoredPosition);
  for (size_t k = 0; k < cells.size(); ++k) {
    float d = std::fabs(at - Axis(listPosition[k]));
    // A centred cell gets 1, a cell one step away 0.5 and a cell two steps away 0; farther cells
    // get negative values.
    if (cells[k]) cells[k]->UpdateState(1 - d / (2 * sizeOnceItem));
  }
}

float MyScrollView::SmoothTime() const {
  float at = std::fabs(Axis(content->anchoredPosition));
  float half = StripLength() / 2;
  // Past half its length the strip grows sluggish: half a step beyond, a smoothTime of 0.1 becomes
  // 0.6.
  if (at <= half || sizeOnceItem <= 0) return smoothTime;
  return smoothTime + (at - half) / sizeOnceItem;
}

bool MyScrollView::IsSlowing() const { return std::fabs(Axis(velocity)) > kSlowSpeed; }

void MyScrollView::SmoothStep(Vec2 target, float smooth) {
  content->SetAnchoredPosition(sw::SmoothDamp(content->anchoredPosition, target, velocity, smooth, sw::Time::delta()));
}

int MyScrollView::GetIndex(float position) const {
  float half = StripLength() / 2;
  // Positive offsets belong to the first cells, so overshooting that way means stage 0 and the
  // other way the last stage.
  if (position > half) return 0;
  if (position < -half) return maxItem - 1;
  for (int k = 0; k < static_cast<int>(listPosition.size()); ++k)
    if (std::fabs(Axis(listPosition[static_cast<size_t>(k)]) - position) < sizeOnceItem / 2) return k;
  return 0;
}

void MyScrollView::OnLateFrame() {
  if (listPosition.empty()) return;
  if (!isScrolling) {
    // The list is not empty here, so maxItem is at least 1 and the clamp has a valid range.
    Vec2 target = listPosition[static_cast<size_t>(std::clamp(curIndex, 0, maxItem - 1))];
    Vec2 gap = content->anchoredPosition - target;
    if (std::hypot(gap.x, gap.y) > kSnapEpsilon) SmoothStep(target, kSnapSmoothTime / Sensitivity);
    return;
  }
  // While the pointer still drags, OnDrag alone moves the strip.
  if (!isInertia) return;
  if (IsSlowing()) {
    // The target runs ahead of the strip by `direction`, which shrinks each frame: with a rate of
    // 0.05 and a smooth time of 0.1 it keeps 85 percent, but only 35 percent when the smooth time
    // is 0.6.
    SmoothStep(content->anchoredPosition + direction, SmoothTime());
    // The push fades faster once the step has carried the strip past an end.
    direction = direction * (1 - (decelerationRate + SmoothTime()));
    return;
  }
  int stage = GetIndex(Axis(content->anchoredPosition));
  // From the next frame on, the idle branch glides to curIndex.
  isScrolling = false;
  if (stage != curIndex) {
    curIndex = stage;
    Tell(stage);
  }
  isInertia = false;
}

// A press stops a running fling where it is.
void MyScrollView::OnInitializePotentialDrag(const sw::PointerEvent&) {
  isInertia = false;
  direction = {};
}

void MyScrollView::OnBeginDrag(const sw::PointerEvent&) { isScrolling = true; }

namespace {
// The pointer's last move in the strip's own pixels.
Vec2 LocalDelta(const sw::Transform& frame, const sw::PointerEvent& e) {
  Vec2 now, before;
  if (!sw::EventSystem::ScreenToLocal(frame, e.screen, now) ||
      !sw::EventSystem::ScreenToLocal(frame, e.screen - e.delta, before))
    return {};
  return now - before;
}
}  // namespace

void MyScrollView::OnDrag(const sw::PointerEvent& e) {
  Vec2 delta = OnAxis(Axis(LocalDelta(transform(), e)) * Sensitivity);
  // The strip chases the pointer through the damper instead of jumping, which also builds up the
  // velocity that IsSlowing reads after release.
  SmoothStep(content->anchoredPosition + delta, SmoothTime());
}

void MyScrollView::OnEndDrag(const sw::PointerEvent& e) {
  direction = OnAxis(Axis(LocalDelta(transform(), e)) * Sensitivity);
  isInertia = true;
}

void MyScrollView::Tell(int index) {
  if (OnStageChange) OnStageChange(index);
}

void MyScrollView::LefpToStage(int index) {
  // Cleared even when the index is already current, so the strip snaps back to that cell.
  isScrolling = false;
  if (index == curIndex) return;
  curIndex = index;
  Tell(index);
}

void MyScrollView::PreviousStage() {
  if (curIndex > 0) {
    --curIndex;
    Tell(curIndex);
  } else {
    curIndex = 0;
  }
}

void MyScrollView::NextStage() {
  if (curIndex < maxItem - 1) {
    ++curIndex;
    Tell(curIndex);
  } else {
    curIndex = maxItem - 1;
  }
}

// Repeats the current stage to the listener although nothing changed.
void MyScrollView::UpdateCellState() { Tell(curIndex); }

SW_COMPONENT(ScrollCell);
SW_COMPONENT(MyScrollView);

}  // namespace KZV::UIHome
