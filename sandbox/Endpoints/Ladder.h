#pragma once

#include "Server/RankedRecords.h"
#include "sandbox/Server/Backend.h"

/// The manager mode's ladder.
///
/// A season is a calendar month, whose last hour is spent settling it. Three matches place an account; from then on
/// each cycle of ten ends in promotion, relegation or staying, and pays for it. The champions' two divisions belong to
/// the generated managers, since a champion may not play from this client.
namespace VEXO::Sandbox::Ladder {

struct Season {
    /// The year, then the month's two digits.
    std::int64_t Id = 0;
    DateTime Start;
    DateTime End;

    static Season At(DateTime time);
    Season Next() const { return At(Start.AddMonths(1)); }
    Season Previous() const { return At(Start.AddMonths(-1)); }
};

/// The account's part.
struct Standing {
    static constexpr auto PartName = "ladder";
    Server::GroupRankedLeague League;
    std::int64_t WinStreak = 0;
    /// The closed seasons, latest first.
    std::vector<Ref<Server::SeasonHistory>> History;
    /// What closing the league's season paid.
    Ref<Server::SeasonReward> Reward;
    static const Schema& Keys();
};

/// A division's height above the bottom one, which is 0. Throws `std::out_of_range` for an unknown division.
int StepOf(std::int64_t division);

/// Counts a match. It returns the league as the result screens need it: after the last match of a placement or a
/// cycle that is the finished one, while the account has moved on to the next.
Server::GroupRankedLeague RecordMatch(Backend& host, Account& account, const Server::MatchResult& result);

} // namespace VEXO::Sandbox::Ladder
