#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationActions.h"

namespace VEXO::Game {

/// The choice of a club, by a new user or in the roster update.
struct ClubTeamCreationState : Core::Store::BaseState {
    class Store;

    std::vector<std::int64_t> NationIds;
    std::vector<std::int64_t> CurrentNationLeagueIds;
    std::vector<std::int64_t> CurrentLeagueClubTeamIds;
    /// -1 is a choice too: every nation, and the recommended clubs.
    std::optional<std::int64_t> CurrentNation;
    std::optional<std::int64_t> CurrentLeague;

    /// The chosen club; null until there is one.
    Ref<ClubInformation> CurrentTeamInformation;
    /// The best first.
    std::vector<ClubPlayer> CurrentClubPlayers;
    ClubTeamColors CurrentTeamColors;

    /// The suggestion last in the carousel's middle, kept while the full list chooses other clubs.
    std::optional<std::int64_t> SuggestedTeamId;

    PopupType CurrentPopupType = PopupType::Nations;
    /// Numbers the loads of clubs, of which only the latest counts.
    int CurrentRequestId = 0;
};

class ClubTeamCreationState::Store final : public Core::Store::BaseStore<ClubTeamCreationState> {
    void OnActivated() override;
    void InitializeRuntimeState() override;
};

} // namespace VEXO::Game
