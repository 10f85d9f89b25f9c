/*
 * Ties the sandbox's match relay to the test's frame loop and plays matches without a client. The
 * constructor sets the match length and subscribes to the relay's commands inside the backend,
 * then ticks the relay on every Update phase. Received commands collect in a list that `Commands`
 * reads under the same mutex.
 */
#include "tests/Support/ShortMatches.h"

#include "Engine/Tasks/FrameLoop.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Relay/MatchRelay.h"

namespace VEXO::Tests {

using namespace Game;
using namespace Sandbox;

// Tries the command against each listed kind in turn and stores it on a match; a command of
// another kind is ignored.
template <class... Kinds>
void ShortMatches::Keep(const Q7FeEvent& command) {
    const std::lock_guard lock(_mutex);
    const auto keepAs = [&]<class Kind>(const Kind* typed) {
        if (typed)
            _commands.push_back(RefOf(*typed));
    };
    (keepAs(dynamic_cast<const Kinds*>(&command)), ...);
}

ShortMatches::ShortMatches(TestSandbox& sandbox, TimeSpan length) : _sandbox(sandbox) {
    sandbox.Run([&](Backend& host) {
        host.SetMatchLength(length);
        _listening = host.Service<MatchRelay>().Server().CommandReceived().Subscribe([this](int, const auto& command) {
            Keep<Q7FeEventCommandReentry, Q7FeEventCommandMentality, Q7FeEventCommandTactic, Q7FeEventCommandSwapPlayer,
                 Q7FeEventCommandChangeSquadSetting>(command);
        });
    });
    _everyFrame = FrameLoop::OnPhase(FramePhase::Update, [this] { _sandbox.TickRelay(); });
}

// Unsubscribes inside the backend, where the subscription was made. `Run` throws on a stopped
// sandbox, so the sandbox must still be running here.
ShortMatches::~ShortMatches() {
    _sandbox.Run([this](Backend&) { _listening.Reset(); });
}

void ShortMatches::SetFaults(const LinkFaults& faults) {
    _sandbox.Run([&](Backend& host) { host.Service<MatchRelay>().SetFaults(faults); });
}

void ShortMatches::Start(const TestUser& user) {
    const Json answer = _sandbox.Ask("POST /m/match/register/rank", user, {{"squadidx", 0}, {"tacticidx", 0}});
    if (answer["result"] != Json(true))
        throw InvalidOperationError("The registration was refused.");
    // Moves past the matchmaking time, so that the registration can turn into a match.
    _sandbox.AdvanceClock(Matches::MatchmakingTime);
}

Json ShortMatches::Play(const TestUser& user, Time::TestClock& clock) {
    Start(user);
    const auto state = [&] {
        return ResourceIn(_sandbox.Ask("GET /match/state", user), Server::ResourceEnums::MobileManagerMatchState);
    };
    while (state()["state"] == Json("in_match_play")) {
        clock.Advance(10_s);
        _sandbox.TickRelay();
    }
    return _sandbox.Ask("POST /match/end/mobile", user, {{"matchend", 1}});
}

// For example, 100 fans, 50 possession, a last pass count of 20, 5 feats and a 2-0 win pay 10,000
// + 50,000 + 10,000 + 25,000 + 100,000 + 100,000 = 295,000. Only the last entry of `Passes`
// counts, and an empty list counts as 0.
std::int64_t PayOfAMatch(std::int64_t fans, const Server::MobileManagerMatchFact& fact, bool isHome) {
    const Server::MobileManagerMatchFactSide& side = isHome ? *fact.Home : *fact.Away;
    const std::int64_t goals = isHome ? fact.Homescore : fact.Awayscore;
    const std::int64_t conceded = isHome ? fact.Awayscore : fact.Homescore;
    std::int64_t feats = side.Corner;
    for (const auto& player : side.Players)
        feats += player->Intercepts + player->Saves;
    return fans * 100 + side.Possession * 1'000 + (side.Passes.empty() ? 0 : side.Passes.back()) * 500 + feats * 5'000 +
           goals * 50'000 + (conceded == 0 ? 100'000 : 0);
}

} // namespace VEXO::Tests
