// Pictures that arrive while the game runs, such as a downloaded avatar, made into sprites that content and
// code name like baked ones.
#pragma once

#include <string_view>

#include "platform/core/math.hpp"
#include "platform/render/scene/sprite_name.hpp"

namespace sw {

// The longest side a made picture may have: an atlas page, less its padding.
inline constexpr int kMaxMadeSpriteSide = 1024;

// Decodes PNG or JPEG bytes into a sprite of the whole picture with that pivot and scale, registered in the
// sprite catalog and, when there is one (a run with a window), in `atlas`. The same key gives back the sprite it made
// the first time, without decoding again. Throws EngineError when the bytes are no picture or one too large.
SpriteName MakeSpriteFromBytes(SpriteAtlas* atlas, std::string_view key, std::string_view bytes, Vec2 pivot,
                               float pixelsPerUnit);

}  // namespace sw
