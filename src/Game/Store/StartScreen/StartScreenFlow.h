#pragma once

#include "Core/Store/BaseFlow.h"

namespace VEXO::Game {

/// Asks for the start screens' theme, and picks the background that is due. The boot does not wait for it.
class StartScreenFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
