/*
 * Drives the client's match loop against a relay and records what comes out: feed events as
 * strings, store actions as type names, and the loop's questions to its host as counters. Several
 * tests play a simulated match behind a socket that can lose, double and delay datagrams; those
 * about silence use a scripted relay, and the last goes over UDP. A test connects, asks for the
 * configuration where it needs one, and then moves the clock. Feed handlers belong to one link, so
 * they are registered again after each connection, and the record of events starts afresh with
 * them.
 */
#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "sandbox/Relay/MatchRelay.h"
#include "sandbox/Relay/MatchSimulator.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/LineUps.h"
#include "tests/Support/ScriptedRelay.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Sandbox;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Jitter far above the delay lets datagrams sent close together overtake one another, so the link
// has to restore their order as well as replace the lost ones.
constexpr LinkFaults BadNetwork{.Loss = 0.2, .Duplication = 0.05, .Delay = 20_ms, .Jitter = 150_ms};

// Answers the loop from fields that a test may change at any moment, and counts the questions.
struct TestHost final : IManagerModeHost {
    bool IsMatchNotificationsRelayStart() const override { return IsHudUp; }

    Task<std::optional<std::string>> RequestMatchState() override {
        ++StateRequests;
        // A set SlowState wins over State, so a test can hold an answer back for as long as it
        // likes. The request is counted either way.
        return SlowState ? *SlowState : TaskFromResult(State);
    }

    Task<std::optional<ConnectionInfo>> GetReentryConnectionInfo() override {
        // The flag is set on a copy, so Match stays as Connect() left it. Without a match the
        // answer is empty.
        std::optional<ConnectionInfo> reentry = Match;
        if (reentry)
            reentry->IsReEntry = true;
        return TaskFromResult(reentry);
    }

    void NavigateToPreMatchScreen() override { ++Navigations; }

    bool IsHudUp = true;
    std::optional<std::string> State = "in_match_play";
    std::optional<Task<std::optional<std::string>>> SlowState;
    std::optional<ConnectionInfo> Match;
    int StateRequests = 0;
    int Navigations = 0;
};

/// The client's loop and the sandbox's relay on one test clock. It listens to the feed as the HUD would.
class LiveMatch : public EngineTest {
protected:
    LiveMatch() {
        Core::ServiceLocator::Emplace<Core::VexNetwork::NetworkHandler>();
        NoteActions<ManagerModeConnectingToRelayServerAction, StartRelayServerAction, RelayServerInitAction,
                    AppResumeFlagAction, RankedManagerHudReRegisterFeEventAction,
                    MatchNotificationsReRegisterFeEventAction, ManagerModeMatchRelayServerDismissAction,
                    MatchForceEndAction, Q7FeEventRelayServerInitiatedReceivedAction, Q7FeEventConfigDataReceivedAction,
                    Q7FeEventReadyToPlayReceivedAction>();
        // After a resume this action asks the listeners to register again. Listen() also empties
        // Events, which is why they then hold the new link's feed alone.
        On<RankedManagerHudReRegisterFeEventAction>([this] { Listen(); });
        Loop->Activate();
    }

    template <class Action>
    void On(std::function<void()> handler) {
        // The payload is ignored, so a handler learns only that the action was dispatched.
        Registry.Dispatcher().Register(this, typeid(Action), Core::Store::ActionDispatcher::Tier::Flow,
                                       [handler](const void*) { handler(); });
    }

    template <class... Action>
    void NoteActions() {
        (On<Action>([this] { Actions.push_back(NameOf(typeid(Action))); }), ...);
    }

    void Listen() {
        Events.clear();
        for (const Q7FeEventTypes kind : EnumValues<Q7FeEventTypes>()) {
            // Only KeyframeSeconds and the kinds that follow MatchEventConfigData in the enum are
            // recorded. The returned handle is a temporary, hence Detach(): the handler has to
            // outlast this statement.
            if (kind == Q7FeEventTypes::KeyframeSeconds || kind > Q7FeEventTypes::MatchEventConfigData)
                Loop->Register(kind, [this](const Q7FeEvent& event) { Events.push_back(event.ToString()); }).Detach();
        }
    }

    void Connect(std::uint16_t port, std::int64_t matchId, bool isHome = true) {
        // The host keeps the same details that the loop gets, so a later re-entry leads to the
        // same port and match.
        Host->Match = {
            .IPAddress = IPAddress::Loopback(), .Port = port, .MatchID = matchId, .BufferingTime = 2, .IsHome = isHome};
        Loop->ConnectRelayServer(*Host->Match, 52);
        Listen();
    }

    void StartMatch(const MatchSetup& setup, LinkFaults faults = {}) {
        // The old relay owns the socket on this port, so it has to go before the port is listened
        // on again.
        Relay.reset();
        auto socket = std::make_unique<FaultySocket>(Network.Listen(ScriptedRelay::Port), setup.Seed);
        // The relay takes ownership below. Wire is therefore valid only until the next
        // StartMatch() resets the relay.
        Wire = socket.get();
        Wire->Faults = faults;
        Relay.emplace(std::move(socket));
        // Assigning ends the previous match's subscription, so there is one relay update for each
        // frame however many matches a test starts.
        _relayUpdates = FrameLoop::OnPhase(FramePhase::Update, [this] { Relay->Update(); });
        Result.reset();
        MatchId = Relay->StartMatch(setup, [this](std::int64_t, const MatchFacts& facts) { Result = facts; });
        Connect(ScriptedRelay::Port, MatchId);
    }

    /// Polls for the configuration, as the loading screen does.
    bool Load() {
        // Needs an open link, since SimUpdater() is null once the link is closed. Returns false if
        // the configuration doesn't come within the default limit.
        return RunUntil([this] {
            Loop->TryGetMatchConfigData();
            return Loop->SimUpdater()->IsReady();
        });
    }

    bool HasSeenFinalWhistle() const {
        // Looks at the last event alone, so anything recorded after the end of the last half makes
        // this false.
        return !Events.empty() && Events.back() == Q7FeEventMatchEventEndHalf({.HalfType = 5}).ToString();
    }

    // Members are built in the order of declaration: the registry is in the locator before the
    // loop exists, and the network before the sockets that come from it.
    Core::Store::StoreRegistry& Registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    MemoryNetwork Network;
    DatagramSocketFactory CreateSocket = [this] { return Network.CreateSocket(); };
    Ref<TestHost> Host = MakeRef<TestHost>();
    // The lambda reads CreateSocket whenever a socket is wanted, so a test can still exchange the
    // factory after the loop has been built.
    Ref<ManagerModeLoop> Loop = MakeRef<ManagerModeLoop>(Host, nullptr, [this] { return CreateSocket(); });
    std::optional<RelayServer> Relay;
    FaultySocket* Wire = nullptr;
    std::int64_t MatchId = 0;
    std::optional<MatchFacts> Result;
    std::vector<std::string> Actions;
    /// Those of the present link.
    std::vector<std::string> Events;

private:
    // Declared last and so destroyed first: no update can run on a relay that is already gone.
    Subscription _relayUpdates;
};

/// What a client that joins at the start must be shown.
std::vector<std::string> EventsOf(const MatchSetup& setup) {
    // Plays the match to its end without waiting for any clock, then reads the bytes back as a
    // client would: the introduction first, the play after it.
    MatchSimulator simulator(setup);
    ManagerModePacket feed = simulator.Introduction();
    while (!simulator.IsOver())
        simulator.Step();
    feed.Write(simulator.TakeFeed().GetData());

    std::vector<std::string> events;
    // TakeFeedPacket cuts a packet off the front of rest, so the loop ends when the bytes run out.
    for (Core::VexNetwork::ByteView rest = feed.GetData(); !rest.empty();)
        events.push_back(TakeFeedPacket(rest).FeEvent->ToString());
    // The first event is of a kind that Listen() doesn't record. Left in, it would shift the whole
    // comparison by one.
    events.erase(events.begin());
    return events;
}

TEST_F(LiveMatch, OverABadNetworkEveryEventAndCommandArrivesOnceAndInOrder) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const MatchSetup setup = EvenMatch(seed, 20_s);
        // The same match played again without a network, on a thread of its own while the relay plays it.
        std::future<std::vector<std::string>> expected = std::async(std::launch::async, EventsOf, setup);
        StartMatch(setup, BadNetwork);
        std::vector<int> sent, received;
        // Captures received by reference; being declared later, the subscription ends before the
        // vector does.
        const Subscription commands = Relay->CommandReceived().Subscribe([&](int, const Q7FeEvent& command) {
            received.push_back(dynamic_cast<const Q7FeEventCommandMentality&>(command).SelectedIndex);
        });
        ASSERT_TRUE(Load());

        // In bursts that are longer than a fat packet, and without changing the match.
        for (std::uint8_t number = 0; number < 100; ++number) {
            Loop->CommandDispatcher()->DispatchCommandMentality(number, 8, {.TeamMentality = LineUp::NeutralMentality},
                                                                0);
            sent.push_back(number);
            // Waits after numbers 20 to 24 of each 25, so 0 to 20 leave in one burst without a
            // frame between them. That makes 20 waits of 300 ms, or 6 s of the 20 s match.
            if (number % 25 > 19)
                Advance(300_ms);
        }
        ASSERT_TRUE(RunUntil([&] { return Result.has_value(); }, 40_s));
        ASSERT_EQ(Events, expected.get());
        ASSERT_EQ(received, sent);
    }
    // Even with a fifth of the datagrams lost, the link was never silent long enough for the loop
    // to ask its host.
    EXPECT_EQ(Host->StateRequests, 0);
}

TEST_F(LiveMatch, ResumesWithTheRightTotalsAfterAFifteenSecondOutage) {
    for (std::uint64_t seed = 1; seed <= 20; seed += 3) {
        SCOPED_TRACE(seed);
        StartMatch(EvenMatch(seed, 40_s), BadNetwork);
        ASSERT_TRUE(Load());
        // Moves the start of the outage through the match: 0.4 s after loading for seed 1, 7.6 s
        // for seed 19.
        Advance(TimeSpan::FromMilliseconds(400.0 * static_cast<double>(seed)));
        // From here on a configuration action can only come from the link that replaces the silent
        // one.
        Actions.clear();
        Wire->Faults.Loss = 1;
        // Longer than the ten seconds of silence after which the loop asks its host and connects
        // anew.
        Advance(15_s);
        Wire->Faults = BadNetwork;
        ASSERT_TRUE(RunUntil([&] { return Result.has_value(); }, 40_s));

        ASSERT_TRUE(HasSeenFinalWhistle());
        ASSERT_THAT(Actions, Contains("Q7FeEventConfigDataReceivedAction"));
        ASSERT_THAT(Events, Contains(testing::HasSubstr("MatchEventCurrentHalf")).Times(1));
        for (int index = 0; index < Feed::PlayerCount; ++index) {
            // Indices run through both squads: index SquadSize is slot 0 of side 1.
            const int side = index / Feed::SquadSize;
            const PlayerFacts& facts = Result->at(side).Players[index % Feed::SquadSize];
            // Events carry running totals, so the final one must turn up on the new link even if
            // the outage swallowed those before it. Totals of zero are not looked for.
            if (facts.Goals > 0)
                ASSERT_THAT(Events, Contains(Q7FeEventPlayerEventGoal({side, index, facts.Goals}).ToString()));
            if (facts.PassAttempts > 0)
                ASSERT_THAT(Events,
                            Contains(Q7FeEventPlayerEventPassAttempts({side, index, facts.PassAttempts}).ToString()));
        }
    }
}

TEST_F(LiveMatch, TellsTheStoresOfTheJoinAndPlaysOnlyWhileTheHudIsUp) {
    Host->IsHudUp = false;
    StartMatch(EvenMatch(1));
    Advance(4_s);
    EXPECT_FALSE(Loop->IsReadyToPlay()) << "Nobody has asked for the configuration";
    Loop->TryGetMatchConfigData();
    // The second call must change nothing: the actions below hold the configuration and the
    // readiness once each.
    Loop->TryGetMatchConfigData();
    Advance(1_s);
    EXPECT_THAT(Actions, ElementsAre("ManagerModeConnectingToRelayServerAction",
                                     "Q7FeEventRelayServerInitiatedReceivedAction", "RelayServerInitAction",
                                     "Q7FeEventConfigDataReceivedAction", "Q7FeEventReadyToPlayReceivedAction"));
    EXPECT_THAT(Events, IsEmpty());

    Host->IsHudUp = true;
    Advance(1_s);
    EXPECT_THAT(Events, Contains(Q7FeEventMatchEventStartHalf({.HalfType = 0}).ToString()));
    EXPECT_EQ(Loop->SimUpdater()->PlayerLeft(1), 11);
}

TEST_F(LiveMatch, AfterTenSecondsOfSilenceItActsOnTheServersWord) {
    const std::vector<std::string> dismissed{"ManagerModeMatchRelayServerDismissAction"};
    const std::vector<std::string> forcedEnd{"MatchForceEndAction"};
    const std::tuple<std::optional<std::string>, std::vector<std::string>, bool> cases[] = {
        {"in_match_play",
         {"AppResumeFlagAction", "StartRelayServerAction", "ManagerModeConnectingToRelayServerAction",
          "RankedManagerHudReRegisterFeEventAction", "MatchNotificationsReRegisterFeEventAction"},
         true},
        {"match_dismiss", dismissed, false},
        {"not_in_match", dismissed, false},
        {"match_end", forcedEnd, true},
        {"match_end_give_up", forcedEnd, true},
        {std::nullopt, {}, true},
        {"in_match_making", {}, true},
    };
    ScriptedRelay silent(Network);
    for (const auto& [state, actions, staysConnected] : cases) {
        Host->State = state;
        Connect(ScriptedRelay::Port, ScriptedRelay::MatchId);
        // Connecting dispatches actions of its own, so the record is emptied after it.
        Actions.clear();
        // The limit is bracketed: nothing at 9.9 s, the reaction by 10.1 s.
        Advance(9900_ms);
        EXPECT_THAT(Actions, IsEmpty());
        Advance(200_ms);
        EXPECT_EQ(Actions, actions);
        EXPECT_EQ(Loop->IsConnectedToRelayServer(), staysConnected);
    }
    // Counted over all cases: the two dismissals navigate, and only "in_match_play" sends a Resume
    // packet.
    EXPECT_EQ(Host->Navigations, 2);
    EXPECT_EQ(silent.Take(Core::VexNetwork::PacketType::Resume).size(), 1u);
}

TEST_F(LiveMatch, AServerThatCannotBeAskedIsAskedAgainAndNeverTakenForAnEnd) {
    ScriptedRelay silent(Network);
    CompletionSource<std::optional<std::string>> lost;
    Host->SlowState = lost.GetTask();
    Connect(ScriptedRelay::Port, ScriptedRelay::MatchId);
    Actions.clear();
    Advance(10100_ms);
    EXPECT_EQ(Host->StateRequests, 1);
    Advance(20_s);
    EXPECT_EQ(Host->StateRequests, 1) << "a second request while the first is pending";

    // The pending request ends without an answer. That counts as not knowing, so the link stays
    // open and the loop asks again after further silence.
    lost.TrySetResult(std::nullopt);
    Host->SlowState.reset();
    Host->State = std::nullopt;
    Advance(10_s);
    EXPECT_EQ(Host->StateRequests, 2);
    EXPECT_THAT(Actions, IsEmpty());

    Host->State = "not_in_match";
    Advance(10_s);
    EXPECT_EQ(Host->StateRequests, 3);
    EXPECT_EQ(Actions, std::vector<std::string>{"ManagerModeMatchRelayServerDismissAction"});
    EXPECT_FALSE(Loop->IsConnectedToRelayServer());
}

TEST_F(LiveMatch, AnAnswerThatComesAfterTheLinkWasClosedOrReplacedIsIgnored) {
    for (const char* state : {"in_match_play", "not_in_match", "match_end"}) {
        for (const bool isReplaced : {false, true}) {
            CompletionSource<std::optional<std::string>> answer;
            Host->SlowState = answer.GetTask();
            Connect(ScriptedRelay::Port, 1);
            // Past the ten seconds, so the request is pending when the link is closed or replaced.
            Advance(11_s);
            if (isReplaced)
                Connect(ScriptedRelay::Port, 2);
            else
                Loop->DisconnectRelayServer();

            Actions.clear();
            answer.TrySetResult(state);
            // Gives the answer's continuation frames in which it could do harm.
            Step(2);
            EXPECT_THAT(Actions, IsEmpty()) << state;
            EXPECT_EQ(Loop->IsConnectedToRelayServer(), isReplaced);
        }
    }
}

TEST_F(LiveMatch, AHandlerMayCloseTheLinkWhileReceivingOrWhilePlaying) {
    StartMatch(EvenMatch(1));
    ASSERT_TRUE(Load());
    Loop->Register<Q7FeEventPlayerEventPassAttempts>([this](const auto&) { Loop->DisconnectRelayServer(); }).Detach();
    EXPECT_TRUE(RunUntil([this] { return !Loop->SimUpdater(); }));

    // Registered only now, so that it meets the second match's link and not the first.
    On<Q7FeEventRelayServerInitiatedReceivedAction>([this] { Loop->DisconnectRelayServer(); });
    StartMatch(EvenMatch(2));
    // Longer than the silence limit: a loop still watching the closed link would have asked the
    // host by now.
    Advance(15_s);
    EXPECT_FALSE(Loop->IsConnectedToRelayServer());
    EXPECT_EQ(Host->StateRequests, 0);
}

TEST_F(LiveMatch, TheRelayAdmitsNobodyForTheComputersSideOrToAnAbandonedMatch) {
    StartMatch(EvenMatch(1));
    // Replaces the home side's link, which StartMatch() has just opened, before the clock has
    // moved.
    Connect(ScriptedRelay::Port, MatchId, false);
    Advance(2_s);
    EXPECT_TRUE(Relay->Abandon(MatchId));
    Connect(ScriptedRelay::Port, MatchId);
    Advance(2_s);
    EXPECT_THAT(Actions, Not(Contains("RelayServerInitAction")));
    Skip(10_min);
    EXPECT_FALSE(Result);
}

TEST_F(LiveMatch, IsPlayedToItsEndByTheSandboxOverRealSockets) {
    TestSandbox sandbox;
    std::atomic<bool> hasEnded = false;
    std::string address;
    sandbox.Run([&](Backend& host) {
        host.SetMatchLength(30_s);
        auto& relay = host.Service<MatchRelay>();
        const MatchSetup setup = EvenMatch(1);
        address = relay.Address();
        MatchId = relay.StartMatch(setup.Sides[0], setup.Sides[1], 5, [&](auto&&...) { hasEnded = true; });
    });
    // Must precede Connect(), which makes the loop ask for its socket.
    CreateSocket = CreateUdpSocket;
    Connect(static_cast<std::uint16_t>(Strings::ParseInt(address.substr(address.find(':') + 1))), MatchId);

    // At most 1000 stretches of 250 ms, or 250 s of test time for a 30 s match. The sandbox's
    // relay isn't tied to this fixture's frames and is ticked by hand.
    for (int stretch = 0; stretch < 1000 && !hasEnded; ++stretch) {
        sandbox.TickRelay();
        Loop->TryGetMatchConfigData();
        Advance(250_ms);
    }
    EXPECT_TRUE(hasEnded);
    EXPECT_TRUE(HasSeenFinalWhistle());
    EXPECT_EQ(Host->StateRequests, 0);
}

} // namespace
} // namespace VEXO::Tests
