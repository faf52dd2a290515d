#include "platform/audio/sound.hpp"

#include "platform/audio/audio_system.hpp"
#include "platform/core/errors.hpp"

namespace sw {

Sound::Sound(std::string_view name) : name_(name) {
  // Only checked here: a clip is decoded when it first plays, so content that names every music loop does not
  // decode them all while it loads.
  if (AudioSystem* audio = AudioSystem::Current(); audio && !name_.empty() && !audio->HasClip(name_))
    throw EngineError("unknown sound clip '" + name_ + "'");
}

const FieldType& FieldTraits<Sound>::Type() {
  static const FieldType t{
      .shape = FieldShape::Value,
      .kind = FieldKind::Text,
      .parse = [](std::string_view text, void* value, FieldContext&) { *static_cast<Sound*>(value) = Sound(text); },
      .format = [](const void* value) { return static_cast<const Sound*>(value)->name(); },
      .copy = detail::CopyPlain<Sound>};
  return t;
}

}  // namespace sw
