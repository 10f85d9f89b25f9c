#pragma once

#include "sandbox/Endpoints/Ladder.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Tests {

/// Counts ranked matches for an account without playing them: a 'W' is won 3-1, a 'D' drawn 1-1 and an 'L' lost 0-2.
/// Spaces are skipped. Gives the league as the last match's result would show it.
inline Server::GroupRankedLeague SeedMatches(Sandbox::TestSandbox& sandbox, const Sandbox::TestUser& user,
                                             std::string results) {
    std::erase(results, ' ');
    Server::GroupRankedLeague league;
    sandbox.Run([&](Sandbox::Backend& host) {
        const auto& teams = Sandbox::World::Teams();
        for (const char result : results) {
            const auto& opponent = host.Dice().Pick(teams);
            league = Sandbox::Ladder::RecordMatch(host, host.Accounts().At(user.Id),
                                                  {.Opponentname = opponent.Name,
                                                   .Mygoals = result == 'W' ? 3 : result == 'D',
                                                   .Opponentgoals = result == 'L' ? 2 : 1,
                                                   .Mycrestid = teams.front().TeamId,
                                                   .Opponentcrestid = opponent.TeamId});
        }
    });
    return league;
}

/// Moves the server's clock to this long after the next season's start.
inline void AdvanceToNextSeason(Sandbox::TestSandbox& sandbox, TimeSpan offset = 1_h) {
    sandbox.AdvanceClock(Sandbox::Ladder::Season::At(sandbox.Now()).Next().Start + offset - sandbox.Now());
}

} // namespace VEXO::Tests
