/*
 * Turns a ranking from the server into list rows, or shows a text that says why there are none.
 * Each call empties the list first; then it either picks the message, where a restriction wins
 * over an empty ranking, or has RowOf fill one row per entry and starts their reveal.
 */
#include "Game/UI/Leaderboard/LeaderboardDisplay.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/Handlers/FeatureSet/FeatureSetHandler.h"
#include "Game/Store/Ugc/UgcState.h"

namespace VEXO::Game::UI {
namespace {

RankingRowData RowOf(const Server::Top100& entry) {
    const auto& details = *entry.Details;
    const auto& features = Core::ServiceLocator::Get<FeatureSetHandler>();
    // An entry without an original rank counts as unmoved, so its change is 0. One that went from
    // rank 8 to rank 5 gives 8 - 5 = 3, a gain.
    return {.CurrentRank = entry.Rank,
            .ClubLogoId = details.Crestid,
            // A smaller rank is a better one, and the row points up for a gain.
            .RankChange = entry.Originalrank.value_or(entry.Rank) - entry.Rank,
            .OwnerName = details.Name,
            .OwnerLevel = details.Accountlevel,
            .WonGames = details.Wons,
            .ChampionEloRating = entry.Elo,
            .DrawGames = details.Draws,
            .LostGames = details.Losts,
            .AccountId = entry.Accountid,
            .IsAnonymous = Strings::IsBlank(details.Name) && features.CheckFeatureById(FeatureSetConstants::FeatureSetIdMiit)};
}

} // namespace

VEXO_COMPONENT(LeaderboardDisplay)

void LeaderboardDisplay::SetRankingInfo(const Ref<Server::GroupRankedChampionsTop100>& ranking) {
    Clear();
    const bool isRestricted = GetState<UgcState>().IsLeaderboardRestricted();
    const bool hasRows = !isRestricted && ranking && !ranking->Top100.empty();
    _noRecordsField->SetActive(!hasRows);
    if (!hasRows)
        return Text(*_noRecordsField).SetKey(isRestricted ? "$M_UGC_LEADERBOARD_OFF" : "$M_RANK_NORECORD");

    using Row = ManagerModeMatchChampionRankingListItem;
    _scroll->Show<Row>(ranking->Top100, [this](Row& row, const Ref<Server::Top100>& entry) {
        // A manager without an account has no profile to open.
        row.SetRankingData(RowOf(*entry), entry->Accountid.empty() ? ClickHandler() : _scrollItemClickHandler);
    });
    // Has to follow Show, because the reveal hides and queues only the rows that exist when it
    // starts.
    _scroll->HideItemsAndShowSequentially(_delayBetweenItems);
}

} // namespace VEXO::Game::UI
