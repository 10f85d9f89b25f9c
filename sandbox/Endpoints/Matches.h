#pragma once

#include "Server/MatchRecords.h"
#include "sandbox/Server/Routes.h"

/// Ranked matches against computer-run owners: matchmaking, the live match on the relay, and its result.
namespace VEXO::Sandbox::Matches {

/// How long the search for an opponent takes, unless the backend is told otherwise.
inline constexpr TimeSpan MatchmakingTime = 3_s;

/// A finished match, as the user saw it. An abandoned one is lost by at least three goals to nil, and one that the
/// opponent gave up is won by as many.
struct Outcome {
    Account& Opponent;
    /// The score, the opponent and "wdl" with its reason flags: an entry for a division cycle.
    const Server::MatchResult& Result;
    /// The user's side.
    const Server::MobileManagerMatchFactSide& Facts;
    bool IsAbandoned;
    /// The opponent gave the match up while it was played.
    bool IsGivenUp = false;
    /// The registration's time: the match is one of the plays of that period, and of that season.
    DateTime Entered;
    /// What the result screens will show. The ladder fills in `GroupRankedLeague`.
    Server::MatchReward& Reward;

    bool IsWin() const { return Result.Mygoals > Result.Opponentgoals; }
    bool IsDraw() const { return Result.Mygoals == Result.Opponentgoals; }
};

/// Whether the card is in the account's line-up of a search or a match, from the registration until the result is
/// claimed.
bool IsInLineUp(Backend& host, const Account& account, const std::string& cardId);

/// The opponent of the account's live match gives it up: the relay stops it and the user is told that the match ended
/// so. Does nothing when no match is in play. An opponent does so on its own once four goals behind.
void OpponentGivesUp(Backend& host, Account& account);

/// Lets a feature take part in matches. Define one in the feature's file:
///
///     const Matches::Listener listener({.OnFinished = CountMatch});
struct Listener {
    struct Hooks {
        /// Called as the user registers for a match, before anything is booked; it may refuse the registration.
        void (*OnRegister)(Call&) = nullptr;
        /// Adds to what a match tells of an owner, such as the division. It is called for both sides.
        void (*OnLineUp)(Backend&, const Account& user, Account& owner, Server::MatchJoinedAccount&) = nullptr;
        /// Called once per match, in the user's request that claims the result. What it sends reaches the client
        /// before the result screens open; the profile is sent afterwards, so it may pay the user.
        void (*OnFinished)(Call&, const Outcome&) = nullptr;
    };

    explicit Listener(Hooks hooks);
};

} // namespace VEXO::Sandbox::Matches
