// The clock values of the current frame, advanced by the world.
#include "platform/core/time.hpp"

namespace sw {
namespace clock {
float delta = 0, unscaledDelta = 0, scale = 1, physicsStep = 0.02f;
double time = 0, unscaledTime = 0;
uint64_t frame = 0;
}  // namespace clock

float Time::delta() { return clock::delta; }
float Time::unscaledDelta() { return clock::unscaledDelta; }
double Time::time() { return clock::time; }
double Time::unscaledTime() { return clock::unscaledTime; }
uint64_t Time::frame() { return clock::frame; }
float Time::scale() { return clock::scale; }
void Time::SetScale(float scale) { clock::scale = scale < 0 ? 0 : scale; }
float Time::physicsStep() { return clock::physicsStep; }
void Time::SetPhysicsStep(float seconds) { clock::physicsStep = seconds > 1e-9f ? seconds : 1e-9f; }

}  // namespace sw
