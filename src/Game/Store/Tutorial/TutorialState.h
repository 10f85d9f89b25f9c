#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Rest/Tutorial/TutorialGuideInfo.h"
#include "Server/TutorialRecords.h"

namespace VEXO::Game {

struct TutorialPlayerManagementPreFetchedData {
    Ref<Server::Player> ServerPlayer;
    Ref<SQLite::PlayerLp> DatabasePlayer;
    std::vector<Ref<SQLite::ClubHistory>> CLubHistory;
};

/// Every guide, and which of them the server counts as completed.
struct TutorialState : Core::Store::BaseState {
    class Store;
    using PreFetchedPlayers = OrderedMap<std::int64_t, TutorialPlayerManagementPreFetchedData>;

    /// The sample players of the registration guide, by spid. The flow fills it directly, and nobody is notified.
    Ref<PreFetchedPlayers> PlayerManagementPreFetchedDataMap = MakeRef<PreFetchedPlayers>();
    Ref<Server::MPlayGuide> GuideStatus = MakeRef<Server::MPlayGuide>();
    OrderedMap<std::int64_t, TutorialGuideInfo> Guides;
};

class TutorialState::Store final : public Core::Store::BaseStore<TutorialState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
