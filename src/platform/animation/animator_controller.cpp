// Name hashes and lookups of a controller's states and parameters.
#include "platform/animation/animator_controller.hpp"

namespace sw {

// Turns names into 32-bit hashes and finds a state or parameter by hash with a linear scan, giving
// the first match in list order, or -1 when nothing matches.
int32_t AnimationHash(std::string_view name) {
  constexpr uint32_t kOffset = 2166136261u, kPrime = 16777619u;
  uint32_t h = kOffset;
  // Bytes are read as unsigned so that those above 127 do not sign-extend into the upper bits.
  for (unsigned char c : name) h = (h ^ c) * kPrime;
  return static_cast<int32_t>(h);
}

int AnimatorController::StateIndex(int32_t hash) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(int32_t hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].hash == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace sw
