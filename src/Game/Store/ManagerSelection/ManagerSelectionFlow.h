#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"

#include <initializer_list>
#include <string_view>

namespace VEXO::Game {

/// Closes the filter popups and the appointment screen, and saves an appointment. The saved manager comes back in the
/// team's record.
class ManagerSelectionFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    /// Goes back one step when one of these is on top.
    static void BackFrom(std::initializer_list<std::string_view> screens);
    Core::Store::AnyAction OnFilterSelected(const ManagerFilterChoice& choice) const;
    Task<ManagerSaveResultAction> OnSaveRequested(ManagerSaveRequestedAction action);
};

} // namespace VEXO::Game
