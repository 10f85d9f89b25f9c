#pragma once

#include "Sdk/Local/LocalPlatform.h"
#include "sandbox/Endpoints/Platform.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Tests {

/// Makes the next start of the game sign in as this member, without the account chooser.
inline void RememberMember(Sandbox::TestSandbox& server, std::int64_t serial = Sandbox::Platform::FirstMemberSerial) {
    std::string token;
    server.Run([&](Sandbox::Backend& host) { token = Sandbox::Platform::SignInMember(host, serial); });
    Sdk::LocalPlatform::RememberSignIn(token);
}

/// The same for a new guest. Gives the owner of the guest's game account.
inline std::string RememberGuest(Sandbox::TestSandbox& server) {
    std::string token;
    std::string owner;
    server.Run([&](Sandbox::Backend& host) {
        token = Sandbox::Platform::SignInGuest(host);
        owner = Sandbox::Platform::OwnerOf(host, token);
    });
    Sdk::LocalPlatform::RememberSignIn(token);
    return owner;
}

} // namespace VEXO::Tests
