#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Season/SeasonActions.h"

namespace VEXO::Game {

/// Fetches the season, tells the server that the user has seen it turn, and loads the items that its rewards name.
class SeasonFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<SeasonDataUpdatedOnClickingManagerModeButtonAction> OnManagerModeButtonClicked();
    Task<ResponseToManagerRankClosePreviousSeasonReceivedAction> OnClosePreviousSeasonRequested();
    Task<ResponseToManagerRankOpenCurrentSeasonReceivedAction> OnOpenCurrentSeasonRequested();
    Task<> OnManagerModeRankDistributionRequested();
    void OnManagerSeasonRewardDataReceived(const ManagerSeasonRewardDataReceivedAction& action);
    void OnSeasonRewardsScreenOpened();

    void PrefetchItems(std::vector<std::string> itemCodes) const;
};

} // namespace VEXO::Game
