#pragma once

#include "Game/Handlers/Rank/RankHandler.h"

namespace VEXO::Game {

/// The season information with its times parsed. An id that is missing reads 0, and a time that is missing or
/// malformed is empty.
struct GroupRankedManagerSeasonInfoExpanded {
    explicit GroupRankedManagerSeasonInfoExpanded(const Ref<Server::GroupRankedManagerSeasonInfo>& info);

    std::int64_t CurrentSeasonId = 0;
    std::int64_t PreviousSeasonId = 0;
    std::int64_t NextSeasonId = 0;
    std::optional<DateTime> CurrentSeasonStartAt;
    std::optional<DateTime> CurrentSeasonEndAt;
    std::optional<DateTime> NextSeasonStartAt;

    bool ContainsValidCurrentSeasonInformation() const {
        return CurrentSeasonId != 0 && CurrentSeasonStartAt && CurrentSeasonEndAt;
    }
    bool ContainsValidPreviousSeasonInformation() const { return PreviousSeasonId != 0; }
    bool ContainsValidNextSeasonInformation() const { return NextSeasonId != 0 && NextSeasonStartAt; }
};

/// Where an account stands in the manager mode's calendar. Every answer is false while the rank or the season
/// information is null. `now` is the server's time.
class ManagerModeMatchSeasonHandler {
public:
    using Rank = Ref<RankData>;
    using Seasons = Ref<GroupRankedManagerSeasonInfoExpanded>;

    /// The account last played before the previous season.
    static bool WasLastSeasonSkipped(const Rank& rank, const Seasons& seasons);
    static bool ShouldShowNewSeasonOpenScreen(const Rank& rank, const Seasons& seasons, DateTime now);
    static bool ShouldShowOldSeasonCloseScreen(const Rank& rank, const Seasons& seasons, DateTime now);
    /// Whether the season after the account's own has begun.
    static bool HasNextSeasonStartedAlready(const Rank& rank, const Seasons& seasons, DateTime now);
    static bool IsOwnerChampionInCurrentSeason(const Rank& rank, const Seasons& seasons);
    /// The pause after a season's end, in which its results are settled.
    static bool IsCurrentSeasonCalculating(const Seasons& seasons, const Rank& rank, DateTime now);
    static bool IsCurrentSeasonPlacementing(const Seasons& seasons, const Rank& rank, DateTime now);
};

} // namespace VEXO::Game
