// A clip as content names it.
#pragma once

#include <string>
#include <string_view>

#include "platform/content/fields.hpp"

namespace sw {

// The name of a sound clip, checked where it is read (and decoded when it first plays), so that an unknown name in
// content is an error with its file and line rather than a silence at play time. With no AudioSystem in the process any
// name is taken as it is, since nothing will play it.
class Sound {
 public:
  Sound() = default;
  // Throws EngineError naming the clip when the live AudioSystem has none of that name.
  explicit Sound(std::string_view name);

  const std::string& name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  friend bool operator==(const Sound&, const Sound&) = default;

 private:
  std::string name_;
};

template <>
struct FieldTraits<Sound> {
  static const FieldType& Type();
};

}  // namespace sw
