#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Tutorial/TutorialGuideInfo.h"
#include "Server/TutorialRecords.h"

namespace VEXO::Game {

struct TutorialPlayerManagementPreFetchedData {
    Ref<Server::Player> ServerPlayer;
    Ref<SQLite::PlayerLp> DatabasePlayer;
    std::vector<Ref<SQLite::ClubHistory>> CLubHistory;
};

/// Every guide, and which of them the server counts as completed (`GuideStatus` and `Guides`, which the rules read as
/// a plain `TutorialGuideBook`).
struct TutorialState : Core::Store::BaseState, TutorialGuideBook {
    class Store;
    using PreFetchedPlayers = OrderedMap<std::int64_t, TutorialPlayerManagementPreFetchedData>;

    /// The sample players of the registration guide, by spid, once the flow has read them.
    Ref<PreFetchedPlayers> PlayerManagementPreFetchedDataMap = MakeRef<PreFetchedPlayers>();
};

/// The sample players have been read; those already there stay as they are.
struct TutorialPlayersPreFetchedAction {
    TutorialState::PreFetchedPlayers Players;
};

class TutorialState::Store final : public Core::Store::BaseStore<TutorialState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
