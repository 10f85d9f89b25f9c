#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"

namespace VEXO::Game {

/// The wizard that takes an account into a new roster season. The server keeps the step that has been reached; the
/// choices inside a step live only here.
struct RosterUpdateState : Core::Store::BaseState {
    class Store;

    enum class RosterUpdateStep {
        Start,
        PlayerUpdateComplete,
        GroupTeamUpdateComplete,
        ClubTeamUpdateComplete,
        Finish
    };

    /// As the boot delivered it; null outside the wizard.
    Ref<Server::RawAccount_Roster> Roster;
    Ref<Server::RosterUpdateReward> RosterUpdateReward;
    /// Where the wizard resumes after the intro.
    RosterUpdateStep CurrentRosterStep = RosterUpdateStep::Start;
    /// Grows with each step that could not be reported, so that its screen offers it again.
    int FailedStepCount = 0;

    /// False while the user is asked whether to quit.
    bool PlayerAnimationPlaying = false;

    NationalTeamTab CurrentNationalTeamTab = NationalTeamTab::Crest;
    std::int64_t NationalCrest = NothingChosen;
    KitSlots NationalJersey = NoKits;
    std::int64_t NationalManager = NothingChosen;
    /// False while one of those three is being saved.
    bool ReadyToSelect = true;

    /// False while the recommended clubs are shown.
    bool ClubTeamFiltersUnlocked = false;
    std::int64_t ClubTeam = NothingChosen;
    std::int64_t ClubManager = NothingChosen;
};

class RosterUpdateState::Store final : public Core::Store::BaseStore<RosterUpdateState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
