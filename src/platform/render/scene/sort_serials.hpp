// Creation numbers for the draw pass's last tie-break: drawables and sorting groups made earlier draw first.
#pragma once

#include <cstdint>
#include <vector>

namespace sw {

// A fresh number from the one counter that drawables and sorting groups share.
uint64_t NextSortSerial();
// The creation number of each drawable, index for index with Drawable::All().
const std::vector<uint64_t>& DrawableSerials();

}  // namespace sw
