#pragma once

#include "Engine/Base/Time.h"
#include "Game/ManagerMode/FeEvents.h"
#include "Server/MatchFactRecords.h"
#include "sandbox/Relay/FaultySocket.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Tests {

/// What a match played out pays its owner by the sandbox's rule, from the facts of the owner's side: 100 BP a fan held
/// before it, 1,000 a point of possession, 500 a completed pass, 5,000 an interception, a save or a corner, 50,000 a
/// goal and 100,000 for a clean sheet.
std::int64_t PayOfAMatch(std::int64_t fans, const Server::MobileManagerMatchFact& fact, bool isHome);

/// While one exists, the sandbox's matchmaking and relay keep step with the test clock, and its matches are short.
/// A match is over on the server about `length` + 10 s after its registration.
///
///     ShortMatches matches(LocalServer);
///     Tap("proceedButton");
///     WaitForScreen("MatchFactsAndRewardsScreen", 1_min);
class ShortMatches {
public:
    explicit ShortMatches(Sandbox::TestSandbox& sandbox, TimeSpan length = 15_s);
    ~ShortMatches();

    /// `{.Loss = 1}` is an outage, and `{}` mends the network.
    void SetFaults(const Sandbox::LinkFaults& faults);

    /// Puts the user's saved squad into a match without a client, for a game that is to boot into it.
    void Start(const Sandbox::TestUser& user);
    /// Plays a whole match without a client and claims it. Returns the server's answer. It moves the clock.
    Json Play(const Sandbox::TestUser& user, Time::TestClock& clock);

    /// The commands of one kind that the relay has received: `Commands<Q7FeEventCommandMentality>()`.
    template <class Command>
    std::vector<Command> Commands() const {
        const std::lock_guard lock(_mutex);
        std::vector<Command> found;
        for (const auto& command : _commands) {
            if (command->Type() == Command::Kind)
                found.push_back(static_cast<const Command&>(*command));
        }
        return found;
    }

private:
    template <class... Kinds>
    void Keep(const Game::Q7FeEvent& command);

    Sandbox::TestSandbox& _sandbox;
    mutable std::mutex _mutex;
    std::vector<Ref<Game::Q7FeEvent>> _commands;
    Subscription _listening;
    Subscription _everyFrame;
};

} // namespace VEXO::Tests
