// Which collider layers meet: 32 named layers and a symmetric table of the pairs that are searched for contacts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace sw {

// The collider layers by number and name, and which pairs of them are searched against each other.
class LayerMatrix {
 public:
  static constexpr int kLayers = 32;
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  // Every layer meets every other until told otherwise.
  LayerMatrix();

  // Reads a layer file: <layers><layer name="Player" meets="Enemy EnemyBullet"/>...</layers>, layers numbered in
  // document order, pairs not listed never meeting. Bad content throws ContentError with the file and line.
  static LayerMatrix Load(const std::string& path);
  // The same from text already in memory; `file` names it in errors.
  static LayerMatrix Parse(std::string_view text, const std::string& file);

  void SetMeets(int a, int b, bool meets);
  bool Meets(int a, int b) const;
  // The layers that meet `layer`, as a bit mask.
  uint32_t MeetMask(int layer) const;
  void SetAllMeet(bool meets);

  void SetName(int layer, std::string_view name);
  const std::string& Name(int layer) const;
  // The layer of that name, regardless of case, or -1.
  int IndexOf(std::string_view name) const;
  // The mask of a named layer; throws EngineError if no layer has that name.
  uint32_t MaskOf(std::string_view name) const;

 private:
  std::array<uint32_t, kLayers> meets_{};
  std::array<std::string, kLayers> names_;
};

}  // namespace sw
