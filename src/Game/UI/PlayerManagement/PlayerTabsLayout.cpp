/*
 * Applies the component macro to the tab bar, otherwise defined entirely in the header.
 */
#include "Game/UI/PlayerManagement/PlayerTabsLayout.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(PlayerTabsBar)

} // namespace VEXO::Game::UI
