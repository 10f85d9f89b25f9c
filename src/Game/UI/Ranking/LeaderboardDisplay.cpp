#include "Game/UI/Ranking/LeaderboardDisplay.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Game/UI/RankedFantasyManagerMode/ManagerModeMatchChampionRankingListItem.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game::UI {
namespace {

using Row = ManagerModeMatchChampionRankingListItem;

RankingRowData RowDataOf(const Server::Top100& user) {
    const auto& details = *user.Details;
    return {
        .CurrentRank = user.Rank,
        .ClubLogoId = details.Crestid,
        // Places gained: a climb from 8th to 5th is +3 and shows as a rise, a fall as a drop. The difference taken
        // the other way round would show every climber falling.
        .RankChange = user.Originalrank.value_or(user.Rank) - user.Rank,
        .OwnerName = details.Name,
        .OwnerLevel = details.Accountlevel,
        .WonGames = details.Wons,
        .ChampionEloRating = user.Elo,
        .DrawGames = details.Draws,
        .LostGames = details.Losts,
        .AccountId = user.Accountid,
        .IsAnonymous = IsFeatureOn(FeatureSetConstants::FeatureSetIdMiit) && Strings::Trim(details.Name).empty(),
    };
}

} // namespace

VEXO_COMPONENT(LeaderboardDisplay)

void LeaderboardDisplay::SetRankingInfo(std::vector<Ref<Server::Top100>> top100) {
    const bool isRestricted = GetState<UgcState>().IsLeaderboardRestricted();
    if (isRestricted)
        top100.clear();
    _scroll->GetNode().Set("emptyKey", std::string(isRestricted ? "$M_UGC_LEADERBOARD_OFF" : "$M_RANK_NORECORD"));

    Clear();
    _scroll->Show<Row>(std::move(top100), [onClick = _scrollItemClickHandler](Row& row, const auto& user) {
        row.SetRankingData(RowDataOf(*user), onClick);
    });
    _scroll->HideItemsAndShowSequentially(*_delayBetweenItems);
}

} // namespace VEXO::Game::UI
