// Taking shots and enemies off the field in a sweep: a bomb, a blast, a block that stops shots, a scene change.
#pragma once

#include "platform/engine.hpp"

namespace sw {

// Takes `o` off the field for a sweep: a pooled copy goes back to the pool and a loose object is destroyed, but a
// part of another object (a beam or a gun inside an enemy) is left to its owner, which takes it along when it goes;
// destroying it would leave the owner without it when the pool hands the owner out again.
void SweepAway(Object& o);

}  // namespace sw
