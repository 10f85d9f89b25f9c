#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"

namespace VEXO::Game::UI {

/// Asks for the choices of a draft pack's league, club or nation filter and opens their list; ends when it has
/// closed. The choice travels as an action.
Task<> ShowDraftPackFilterList(DraftPackPopupType type, CancellationToken token);

} // namespace VEXO::Game::UI
