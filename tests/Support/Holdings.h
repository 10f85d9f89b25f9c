#pragma once

#include "tests/Support/TestSandbox.h"

#include <map>

namespace VEXO::Tests {

/// What an account owns that has a price: every balance, its items by code and its cards by id. The client and the
/// server must agree on all of it once the game is at rest. What waits in the inbox is left to the sandbox's books: the
/// client counts it only where it shows it.
struct Holdings {
    std::map<std::string, std::string> Balances;
    std::map<std::int64_t, std::int64_t> Items;
    /// By id: the player and the grade.
    std::map<std::string, std::string> Cards;

    bool operator==(const Holdings&) const = default;

    /// As the sandbox keeps them for the account, without what has expired.
    static Holdings OnServer(Sandbox::TestSandbox& sandbox, const std::string& accountId);
    /// As the client's stores show them.
    static Holdings OnClient();

    /// Where the two part, one line each, or empty when they agree.
    static std::string Differences(const Holdings& server, const Holdings& client);

    friend void PrintTo(const Holdings& holdings, std::ostream* out);
};

} // namespace VEXO::Tests
