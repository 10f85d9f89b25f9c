#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Handlers/Rank/ManagerModeMatchSeasonHandler.h"

namespace VEXO::Game {

/// The manager mode's seasons. Everything is null until it has arrived.
struct SeasonState : Core::Store::BaseState {
    class Store;

    Ref<Server::GroupRankedManagerSeasonInfo> GroupRankedManagerSeasonInfo;
    Ref<Game::GroupRankedManagerSeasonInfoExpanded> GroupRankedManagerSeasonInfoExpanded;
    /// What closing the previous season paid.
    Ref<Server::SeasonReward> SeasonReward;
};

/// A selector passes nothing while what it reads is absent.
class SeasonState::Store final : public Core::Store::BaseStore<SeasonState> {
public:
    Observable<Ref<Game::GroupRankedManagerSeasonInfoExpanded>>
    SelectGroupRankedManagerSeasonInfoExpanded(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectDivisionRewardGroup(CancellationToken token = {}) const;
    Observable<std::int64_t> SelectRankRewardGroup(CancellationToken token = {}) const;
    Observable<DateTime> SelectRankedManagerSeasonEndTime(CancellationToken token = {}) const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
