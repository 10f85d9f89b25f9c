#pragma once

#include "sandbox/Endpoints/Guides.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"

#include <algorithm>

namespace VEXO::Tests {

/// The world's team on which a seeded account's club is based.
inline const Sandbox::World::Team& SeededClub() {
    return *std::ranges::find_if(Sandbox::World::Teams(), &Sandbox::World::Team::IsRecommended);
}

/// An account that is past its first boot: the owner is called "Owner" and the serial number, has founded a club
/// and has seen every guide.
inline Sandbox::TestUser SeedClub(Sandbox::TestSandbox& sandbox, const std::string& owner = "1001") {
    const Sandbox::TestUser user = sandbox.SeedAccount(owner);
    sandbox.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        Sandbox::SetOwnerName(account, "Owner" + owner);
        Sandbox::Guides::CompleteAll(account);
        if (!Sandbox::Teams::HasClub(account))
            Sandbox::Teams::FoundClub(host, account, SeededClub().TeamId);
    });
    return user;
}

} // namespace VEXO::Tests
