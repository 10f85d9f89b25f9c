#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Season/SeasonActions.h"

namespace VEXO::Game {

/// Fetches the season, tells the server that the user has seen it turn, and loads the items that its rewards name.
class SeasonFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<SeasonDataUpdatedOnClickingManagerModeButtonAction> OnManagerModeButtonClicked();
    /// The announcement of a season has no way out of its own, so when one of these two fails it leaves the mode. The
    /// next visit takes the turn up again.
    Task<Core::Store::AnyAction> OnClosePreviousSeasonRequested();
    Task<Core::Store::AnyAction> OnOpenCurrentSeasonRequested();
    Task<Core::Store::AnyAction> LeaveTheMode() const;
    Task<> OnManagerModeRankDistributionRequested();
    void OnManagerSeasonRewardDataReceived(const ManagerSeasonRewardDataReceivedAction& action);
    void OnSeasonRewardsScreenOpened();

    void PrefetchItems(std::vector<std::string> itemCodes) const;
};

} // namespace VEXO::Game
