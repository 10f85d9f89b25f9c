/*
 * Registers the "TitleScreen" layout as a screen, without a class here.
 */
#include "Core/UI/Slice.h"

namespace VEXO::Game::UI {

VEXO_SCREEN_OF(TitleScreen, false, "TitleScreen")

} // namespace VEXO::Game::UI
