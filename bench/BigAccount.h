#pragma once

#include "sandbox/Endpoints/Cards.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Bench {

/// How many cards the account of the measurements owns, besides its squads'.
inline constexpr std::size_t OwnedCards = 1000;

/// A remembered member whose account has a club and `OwnedCards` reserve cards taken evenly from the whole world, as
/// a long-standing player's would be.
inline Sandbox::TestUser SeedBigAccount(Sandbox::TestSandbox& sandbox) {
    const Sandbox::TestUser user = Tests::SeedClub(sandbox);
    sandbox.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto& cards = Sandbox::World::Cards();
        for (std::size_t index = 0; index < OwnedCards; ++index) {
            const auto spid = cards.at(index * cards.size() / OwnedCards).Spid;
            Sandbox::Cards::Grant(host, account, {.Spid = spid, .State = Sandbox::Cards::Reserve});
        }
    });
    Tests::RememberMember(sandbox, 1001);
    return user;
}

} // namespace VEXO::Bench
