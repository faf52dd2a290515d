// The online services' start with the engine, and how the game's own service follows the game's clock.
#pragma once

namespace sw {

// Sets the game's own player service to the game's clock as it now stands; call on the main thread after the clock
// was set. The clock then runs on at the machine's pace on the service's side.
void FollowGameClock();

}  // namespace sw
