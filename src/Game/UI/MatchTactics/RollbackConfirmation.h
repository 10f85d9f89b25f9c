#pragma once

#include "Game/Navigation/GenericPopups.h"

namespace VEXO::Game::UI {

/// Asks whether unsaved tactics are to be discarded.
inline GenericInfoPopupConfig RollbackConfirmation() {
    return {.PopupDescription = "$DYNAMICTACTICS_ROLLBACK_TEXT",
            .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel | InfoButtons::Close,
            .IsAndroidBackButtonAllowed = true};
}

} // namespace VEXO::Game::UI
