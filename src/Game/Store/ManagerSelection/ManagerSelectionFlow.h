#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"

namespace VEXO::Game {

/// Closes the filter popups and the appointment screen, and saves an appointment. The saved manager comes back in the
/// team's record.
class ManagerSelectionFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Core::Store::AnyAction OnFilterSelected(const ManagerFilterChoice& choice) const;
    Task<ManagerSaveResultAction> OnSaveRequested(ManagerSaveRequestedAction action);
};

} // namespace VEXO::Game
