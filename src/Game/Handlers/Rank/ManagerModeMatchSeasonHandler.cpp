/*
 * Decides which season screen or phase applies to an account by comparing the season id on its
 * rank with the current and previous ids, then the time with the season's dates. The constructor
 * turns the server's record into ids and parsed times, and the handler's static methods read those
 * together with a `RankData`, changing neither. A date that failed to parse is empty, so methods
 * that dereference one first go through `AreKnown` or, for the next season, its own validity
 * check.
 */
#include "Game/Handlers/Rank/ManagerModeMatchSeasonHandler.h"

#include "Core/Utils/DateTimeUtils.h"

namespace VEXO::Game {
namespace {

using namespace Core::DateTimeUtils;
using Rank = ManagerModeMatchSeasonHandler::Rank;
using Seasons = ManagerModeMatchSeasonHandler::Seasons;

// Besides ruling out null, a true result guarantees that both dates of the current season hold a
// value, which lets callers dereference them.
bool AreKnown(const Rank& rank, const Seasons& seasons) {
    return rank && seasons && seasons->ContainsValidCurrentSeasonInformation();
}

bool IsPlaced(const Rank& rank) {
    return RankHandler::AllPlacementMatchesCompleted(rank->Type, rank->PlacementResultDivision);
}

bool IsInCurrentSeason(const Rank& rank, const Seasons& seasons) {
    return rank->SeasonId == seasons->CurrentSeasonId;
}

bool IsInPreviousSeason(const Rank& rank, const Seasons& seasons) {
    // A missing previous id reads 0, so without the validity check a rank whose `SeasonId` is 0
    // would match it.
    return seasons->ContainsValidPreviousSeasonInformation() && rank->SeasonId == seasons->PreviousSeasonId;
}

} // namespace

GroupRankedManagerSeasonInfoExpanded::GroupRankedManagerSeasonInfoExpanded(
    const Ref<Server::GroupRankedManagerSeasonInfo>& info) {
    if (!info)
        return;
    if (info->Current) {
        CurrentSeasonId = info->Current->Seasonid;
        CurrentSeasonStartAt = TryParseW3Cdtf(info->Current->StartAt);
        CurrentSeasonEndAt = TryParseW3Cdtf(info->Current->EndAt);
    }
    if (info->Next) {
        NextSeasonId = info->Next->Seasonid;
        NextSeasonStartAt = TryParseW3Cdtf(info->Next->StartAt);
    }
    if (info->Prev)
        PreviousSeasonId = info->Prev->Seasonid;
}

bool ManagerModeMatchSeasonHandler::WasLastSeasonSkipped(const Rank& rank, const Seasons& seasons) {
    return AreKnown(rank, seasons) && !IsInCurrentSeason(rank, seasons) && !IsInPreviousSeason(rank, seasons);
}

bool ManagerModeMatchSeasonHandler::ShouldShowNewSeasonOpenScreen(const Rank& rank, const Seasons& seasons,
                                                                  DateTime now) {
    if (!AreKnown(rank, seasons) || !IsAfter(now, *seasons->CurrentSeasonStartAt))
        return false;
    // With season 12 running, an account from season 11 that was never placed opens the new season
    // at once. If it was placed, the answer stays false until `IsNewSeason` is set, which leaves
    // room for the close screen.
    const bool hasNothingToClose = IsInPreviousSeason(rank, seasons) && !IsPlaced(rank);
    return WasLastSeasonSkipped(rank, seasons) || rank->IsNewSeason || hasNothingToClose;
}

bool ManagerModeMatchSeasonHandler::ShouldShowOldSeasonCloseScreen(const Rank& rank, const Seasons& seasons,
                                                                   DateTime now) {
    return HasNextSeasonStartedAlready(rank, seasons, now) && !rank->IsSeasonClosed && IsPlaced(rank);
}

bool ManagerModeMatchSeasonHandler::HasNextSeasonStartedAlready(const Rank& rank, const Seasons& seasons,
                                                                DateTime now) {
    if (!AreKnown(rank, seasons))
        return false;
    if (IsInPreviousSeason(rank, seasons) && IsAfter(now, *seasons->CurrentSeasonStartAt))
        return true;
    // A rank older than the previous season also ends up here and gets false;
    // `WasLastSeasonSkipped` covers it.
    return IsInCurrentSeason(rank, seasons) && seasons->ContainsValidNextSeasonInformation() &&
           IsAfter(now, *seasons->NextSeasonStartAt);
}

bool ManagerModeMatchSeasonHandler::IsOwnerChampionInCurrentSeason(const Rank& rank, const Seasons& seasons) {
    return rank && seasons && IsInCurrentSeason(rank, seasons) &&
           RankHandler::IsOwnerAChampion(RankDivisions{rank->Division});
}

bool ManagerModeMatchSeasonHandler::IsCurrentSeasonCalculating(const Seasons& seasons, const Rank& rank, DateTime now) {
    if (!AreKnown(rank, seasons))
        return false;
    // In these cases the phase has no upper bound. The last test also keeps the line below from
    // dereferencing an empty date.
    if (!IsInCurrentSeason(rank, seasons) || rank->IsSeasonClosed || !seasons->ContainsValidNextSeasonInformation())
        return IsAfter(now, *seasons->CurrentSeasonEndAt);
    return IsBetween(now, *seasons->CurrentSeasonEndAt, *seasons->NextSeasonStartAt);
}

bool ManagerModeMatchSeasonHandler::IsCurrentSeasonPlacementing(const Seasons& seasons, const Rank& rank,
                                                                DateTime now) {
    return AreKnown(rank, seasons) && IsInCurrentSeason(rank, seasons) && !IsPlaced(rank) &&
           IsBetween(now, *seasons->CurrentSeasonStartAt, *seasons->CurrentSeasonEndAt);
}

} // namespace VEXO::Game
