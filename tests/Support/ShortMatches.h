#pragma once

#include "Engine/Base/Time.h"
#include "Game/ManagerMode/FeEvents.h"
#include "sandbox/Relay/FaultySocket.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Tests {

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
