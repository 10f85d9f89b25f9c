#include "Game/Store/Season/SeasonFlow.h"

#include "Game/Logger/Loggers.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {
namespace {

using Server::ResourceEnums;

RankModeApi& Api() {
    return Core::ServiceLocator::Get<RankModeApi>();
}

/// The user has been told of a failure already.
bool Succeeded(const ApiResult<>& result, const char* failure) {
    if (!result.IsSuccess)
        Loggers::DefaultLogger.LogError(failure);
    return result.IsSuccess;
}

template <class Item>
void AddCodes(std::vector<std::string>& codes, const std::vector<Ref<Item>>& items) {
    for (const auto& item : items)
        codes.push_back(std::to_string(item->Itemcode));
}

} // namespace

void SeasonFlow::OnActivated() {
    ConnectToResource<ManagerRankSeasonDataReceivedAction>(ResourceEnums::GroupRankedManagerSeasonInfo,
                                                           &SeasonState::GroupRankedManagerSeasonInfo);
    ConnectToResource<ManagerSeasonRewardDataReceivedAction>(ResourceEnums::SeasonReward, &SeasonState::SeasonReward);

    Register<OfficialMatchManagerModeButtonClickedAction>(&SeasonFlow::OnManagerModeButtonClicked);
    Register<RequestManagerRankClosePreviousSeasonAction>(&SeasonFlow::OnClosePreviousSeasonRequested);
    Register<RequestManagerRankOpenCurrentSeasonAction>(&SeasonFlow::OnOpenCurrentSeasonRequested);
    Register<ManagerRankDistributionRequestedAction>(&SeasonFlow::OnManagerModeRankDistributionRequested);
    Register(&SeasonFlow::OnManagerSeasonRewardDataReceived);
    Register<SeasonRewardsScreenOpenedAction>(&SeasonFlow::OnSeasonRewardsScreenOpened);
}

Task<SeasonDataUpdatedOnClickingManagerModeButtonAction> SeasonFlow::OnManagerModeButtonClicked() {
    co_await Api().GetGroupRankManagerSeasonInfo();
    co_return SeasonDataUpdatedOnClickingManagerModeButtonAction{};
}

// A failed close or open leaves the season's animation with no next step, so the user would sit on it for good: the
// failure takes them out of the mode instead, once the transport's notice of it is dismissed.
Task<Core::Store::AnyAction> SeasonFlow::OnClosePreviousSeasonRequested() {
    Api().GetGroupRankManagerSeasonInfo().Forget();
    if (!Succeeded(co_await Api().PostManagerOldSeasonClosed(), "Unsuccessful season close request"))
        co_return co_await LeaveTheMode();
    co_return ResponseToManagerRankClosePreviousSeasonReceivedAction{};
}

Task<Core::Store::AnyAction> SeasonFlow::OnOpenCurrentSeasonRequested() {
    Api().GetGroupRankManagerSeasonInfo().Forget();
    if (!Succeeded(co_await Api().PostManagerNewSeasonShowed(), "Unsuccessful season open request"))
        co_return co_await LeaveTheMode();
    // Where the mode leads next depends on the seasons as they are once this one is open: another may have begun.
    co_await Api().GetGroupRankManagerSeasonInfo();
    co_return ResponseToManagerRankOpenCurrentSeasonReceivedAction{};
}

Task<Core::Store::AnyAction> SeasonFlow::LeaveTheMode() const {
    // The notice of another failure may still be open, and would have the way to the hub refused.
    co_await WaitForNavigationAllowed();
    co_return LeavingManagerModeRankedAction{};
}

Task<> SeasonFlow::OnManagerModeRankDistributionRequested() {
    // The tabs stay locked until the screen opens.
    if (Succeeded(co_await Api().GetGroupRankManagerDistribution(), "Unsuccessful season distribution request"))
        NavigateWhenAllowed(ScreenNames::SeasonRewardsScreen, true);
}

void SeasonFlow::OnManagerSeasonRewardDataReceived(const ManagerSeasonRewardDataReceivedAction& action) {
    const auto& reward = action.RankedManagerModeSeasonRewards;
    if (!reward)
        return;
    std::vector<std::string> codes;
    if (reward->Rank)
        AddCodes(codes, reward->Rank->Reward);
    // The season's result shows the division's rewards beside the rank's, so their rows are fetched as well.
    if (reward->Division)
        AddCodes(codes, reward->Division->Reward);
    PrefetchItems(std::move(codes));
}

void SeasonFlow::OnSeasonRewardsScreenOpened() {
    const auto& tables = GetState<StaticDataState>();
    std::vector<std::string> codes;
    for (const auto& [group, brackets] : *tables.GroupRankTableManageModeSeasonRewardRank) {
        for (const auto& [rank, row] : brackets)
            AddCodes(codes, row->Items);
    }
    for (const auto& [division, row] : *tables.GroupRankTableManageModeDivisionConclusionReward) {
        if (!row)
            continue;
        for (const auto& outcome : {row->Promotion, row->Stay, row->Relegation}) {
            if (outcome && outcome->Itemid1)
                codes.push_back(std::to_string(*outcome->Itemid1));
        }
    }
    for (const auto& [rank, row] : *tables.GroupRankTableManageModeChampionsMatchWinReward)
        AddCodes(codes, row->Itemrewards);
    for (const auto& [group, divisions] : *tables.GroupRankTableManageModeSeasonRewardDivision) {
        for (const auto& [division, items] : divisions)
            AddCodes(codes, items);
    }
    PrefetchItems(std::move(codes));
}

void SeasonFlow::PrefetchItems(std::vector<std::string> itemCodes) const {
    Core::ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, std::move(itemCodes), false, FlowCancellationToken())
        .Forget();
}

} // namespace VEXO::Game
