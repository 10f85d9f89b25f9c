/*
 * Fills one leaderboard row from a plain data record and can be called again on the same row.
 * Texts and node values are set first, then the tap handler is replaced. An anonymous entry keeps
 * its rank, level and rating, while its name and match record are withheld.
 */
#include "Game/UI/RankedFantasyManagerMode/ManagerModeMatchChampionRankingListItem.h"

#include <cmath>

namespace VEXO::Game::UI {

VEXO_COMPONENT(ManagerModeMatchChampionRankingListItem)

void ManagerModeMatchChampionRankingListItem::SetRankingData(const RankingRowData& data,
                                                             const ClickHandler& clickHandler) {
    _clubLogoIcon->SetSpriteAsync(CdnManager::GetTeamCrestSmallLight(data.ClubLogoId));
    if (data.IsAnonymous)
        _ownerName->SetKey("$M_RANK_NAME", {LocalizeKey("USERNAME_PERSONALINFO")});
    else
        _ownerName->SetKey("$M_RANK_NAME", {data.OwnerName});
    _ownerLevel->SetKey("$M_RANK_LEVEL", {data.OwnerLevel});
    _currentRank->SetKey("$M_RANK_RANKING", {data.CurrentRank});
    // The label shows only the size of the change; the sign reaches the node as "change" below. A
    // change of -3 reads 3 here and is -3 there.
    _rankChange->SetKey("$M_RANK_RANKING_RATE", {std::abs(data.RankChange)});
    // Rounded down, so 1523.9 is shown as 1523.
    _championElo->SetKey("$M_RANK_RANKING_POINT", {static_cast<std::int64_t>(std::floor(data.ChampionEloRating))});
    GetNode().Set("rank", static_cast<int>(data.CurrentRank));
    GetNode().Set("change", static_cast<int>(data.RankChange));
    ShowRecord(data);

    // Without this, filling the row again would leave the handler for the previous account in
    // place.
    _button->ClearOnClick();
    const bool opensProfile = clickHandler && !data.AccountId.empty();
    // Both are copied into the lambda, because the references passed in may be gone when the tap
    // comes.
    if (opensProfile)
        _button->OnClick([clickHandler, accountId = data.AccountId] { clickHandler(accountId); });
    // A row that leads nowhere reads as a plain row: it neither dips under a finger nor dims.
    _button->Set("enabled", opensProfile);
}

void ManagerModeMatchChampionRankingListItem::ShowRecord(const RankingRowData& data) {
    const auto shown = [&](std::int64_t number) { return data.IsAnonymous ? "-" : std::to_string(number); };
    const std::int64_t games = data.WonGames + data.DrawGames + data.LostGames;
    // Draws count as games: 7 wins, 2 draws and 3 losses give 7 of 12, or 58.3, shown as 58 after
    // the cast. Without games the rate is 0, which avoids a division by zero.
    const float winRate = games > 0 ? static_cast<float>(data.WonGames) / static_cast<float>(games) * 100 : 0;
    _winPercentage->SetKey("$M_USERINFO_RANK_WINNING_RATE", {shown(static_cast<std::int64_t>(winRate))});
    _winsDrawsLosesLabel->SetKey("$M_MANAGER_DASHBOARD_SEASON_RECORD1",
                                 {shown(data.WonGames), shown(data.DrawGames), shown(data.LostGames)});
}

} // namespace VEXO::Game::UI
