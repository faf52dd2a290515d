// The mask is read by its canvas as it draws and raycasts.
#include "platform/ui/mask.hpp"

#include "platform/content/registry.hpp"

namespace sw {

SW_COMPONENT(Mask);

}  // namespace sw
