#include "platform/audio/sound.hpp"

#include "platform/audio/audio_system.hpp"

namespace sw {

Sound::Sound(std::string_view name) : name_(name) {
  if (AudioSystem* audio = AudioSystem::Current(); audio && !name_.empty()) audio->Clip(name_);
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
