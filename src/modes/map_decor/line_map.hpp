// The connecting lines of the level-select map: planet to planet, and planet to mini-level node, greyed while
// the destination is locked.
#pragma once

#include <vector>

#include "foundation/data/data_level.hpp"
#include "platform/engine.hpp"

namespace sw {

// Component on the map object "LineMaps"; makes one copy of the line template per connection.
class LineMap : public Component {
 public:
  // The look an image gets: its sprite and colour. The grey-scale look (the template's art, its colour without
  // hue) stands for a locked destination.
  struct LineLook {
    SpriteName sprite;
    Color color = Color::White();
  };

  static constexpr float kLineThickness = 52;  // canvas pixels
  // The tint of a line into an open mini level.
  static constexpr Color kMiniLevelGreen{0.4313332f, 1.f, 0.147f, 1.f};

  void Describe(Fields& f) override;

  // Draws the planet-to-planet lines from the level table; returns itself.
  LineMap& OnCreateLines(const DataXMl::DataLevel::RootData& data);
  // One line from p1 to p2: lit (green for a mini level) when visible, grey otherwise.
  void CreateLineBetweenPoints(Transform& p1, Transform& p2, bool visible, bool isMiniMap);

  Ref<Object> _line;
  Ref<Transform> parrent;
  std::vector<Ref<Transform>> levels;
  Ref<Transform> ContentAllLevel;
  LineLook greyScaleMaterial;
  // The line art of an open connection (the template itself is authored in grey).
  SpriteName litSprite;
  int maxLine = 0;

  // Lays out the widget and its ancestors from the top, so its world position is current before the canvas
  // has drawn (the map is built while the scene wakes).
  static void LayOut(Transform& widget);

 private:
  Color templateColor_ = Color::White();
};

}  // namespace sw
