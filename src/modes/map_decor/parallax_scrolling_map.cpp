/*
 * Shifts a background sideways by a share of the level map's movement. Waking records both
 * positions; after that each late frame compares the map with its recorded position, moves the
 * background and records both again.
 */
#include "modes/map_decor/parallax_scrolling_map.hpp"

namespace sw {

SW_COMPONENT(ParallaxScrollingMap);
SW_ACTION(ParallaxScrollingMap, OnScrollChanged);

void ParallaxScrollingMap::Describe(Fields& f) {
  f("BackgroundMap", BackgroundMap)("LevelsMap", LevelsMap)("decayScrollingSpeed", decayScrollingSpeed);
}

void ParallaxScrollingMap::OnWake() {
  currentBackgroundPos = BackgroundMap->anchoredPosition;
  currentLevelsPos = LevelsMap->anchoredPosition;
}

void ParallaxScrollingMap::OnStart() { StartRoutine(FollowFirstFrame()); }

// The map may be centred during its first frame; that move is followed even if it is too small to count.
Routine ParallaxScrollingMap::FollowFirstFrame() {
  co_await NextFrame();
  lastLevelsPos = LevelsMap->anchoredPosition;
  Follow();
}

void ParallaxScrollingMap::OnScrollChanged() {
  lastLevelsPos = LevelsMap->anchoredPosition;
  Vec2 moved = lastLevelsPos - currentLevelsPos;
  // The recorded position stays as it was here, so tiny moves add up until they count.
  if (moved.x * moved.x + moved.y * moved.y < kNoMovement) return;
  Follow();
}

void ParallaxScrollingMap::Follow() {
  Vec2 moved = LevelsMap->anchoredPosition - currentLevelsPos;
  deltaX = moved.x;
  // Vertical movement is dropped: at a factor of 0.5, a map step of (10, 4) moves the background
  // by (5, 0).
  BackgroundMap->SetAnchoredPosition(currentBackgroundPos + Vec2{moved.x * decayScrollingSpeed, 0});
  currentBackgroundPos = BackgroundMap->anchoredPosition;
  currentLevelsPos = LevelsMap->anchoredPosition;
}

}  // namespace sw
