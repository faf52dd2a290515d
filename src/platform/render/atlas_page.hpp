// One square page of premultiplied RGBA pixels that images are packed into, shared by sprites and glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace sw {

// A rectangle to place; `x`, `y` and `placed` are filled in by Pack.
struct PackRect {
  int id = 0;
  int w = 0, h = 0;
  int x = 0, y = 0;
  bool placed = false;
};

// Rows of a page, top first.
struct PageRows {
  int first = 0, count = 0;
};

// Packs rectangles into free room without moving what is already placed, and remembers which rows changed since
// the GPU copy last took them.
class AtlasPage {
 public:
  explicit AtlasPage(int size);
  ~AtlasPage();
  AtlasPage(AtlasPage&&) noexcept;
  AtlasPage& operator=(AtlasPage&&) noexcept;

  // Places what fits; the rest keep `placed` false.
  void Pack(std::span<PackRect> rects);
  int size() const { return size_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // The first byte of a pixel, for writing; mark the rows written with Touch.
  uint8_t* Pixel(int x, int y) { return &pixels_[(static_cast<size_t>(y) * size_ + x) * 4]; }
  void Touch(int firstRow, int rowCount);
  // The rows changed since the last call (all of them the first time), and forgets them.
  PageRows TakeChangedRows();

 private:
  struct Packer;
  int size_;
  std::unique_ptr<Packer> packer_;
  std::vector<uint8_t> pixels_;
  int changedTop_, changedBottom_;  // rows [top, bottom); empty when top >= bottom
};

}  // namespace sw
