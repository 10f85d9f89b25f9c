/*
 * Runs the matches and the links of their clients. A packet finds its match by the session in its
 * header and its link by the sender's address; the link yields whole messages, which join the
 * client, are answered, or become commands to the simulator. `Update` drives it all: it first
 * receives, then lets each match play its due steps and flush its links, and last announces the
 * matches that have ended.
 */
#include "sandbox/Relay/RelayServer.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Time.h"
#include "Game/ManagerMode/ManagerModeData.h"
#include "sandbox/Relay/MatchSimulator.h"
#include "sandbox/Relay/RelayLink.h"

#include <limits>
#include <list>
#include <random>

namespace VEXO::Sandbox {

using namespace Core::VexNetwork;

namespace {

/// A client that comes back does so from a new port, and leaves its old link to expire.
constexpr TimeSpan LinkTimeout = 20_s;
constexpr std::size_t MaxLinksPerMatch = 8;

/// From the system's entropy and never from a seed. Not 0.
template <class Number>
Number Unguessable(Number maximum) {
    std::random_device entropy;
    return std::uniform_int_distribution<Number>(1, maximum)(entropy);
}

void WarnOfMalformedInput(const FormatError& error) {
    Console::Write(LogType::Warning, std::string("[RelayServer] Malformed input: ") + error.what());
}

} // namespace

// One match with its clients. All its links are fed from the one simulator, and `NextStep` is its
// clock: first the latest kick-off, then the time of the next step.
struct RelayServer::LiveMatch {
    LiveMatch(const MatchSetup& setup, EndHandler onEnd) : Setup(setup), Simulator(setup), OnEnd(std::move(onEnd)) {}

    void Broadcast() {
        // Taken once, before the loop, so that each joined link gets the same bytes.
        const Game::ManagerModePacket feed = Simulator.TakeFeed();
        for (RelayLink& link : Links) {
            if (link.HasJoined() && feed.GetSize() > 0)
                link.SendFeed(feed.GetData());
        }
    }

    void Update(TimeSpan now) {
        std::erase_if(Links, [&](const RelayLink& link) { return now - link.LastHeard() > LinkTimeout; });
        // `NextStep` advances by whole steps and not from `now`, so a late call catches up: if it
        // comes 2.5 step lengths late, three steps are played. Once the match is over it stands
        // still, and the end notice is timed from it.
        for (; !Simulator.IsOver() && NextStep <= now; NextStep += MatchSimulator::StepLength) {
            Simulator.Step();
            Broadcast();
        }
        // Links are flushed after the match is over too, so the last of the feed can still be
        // repeated until the end is announced.
        for (RelayLink& link : Links)
            link.Flush();
    }

    MatchSetup Setup;
    MatchSimulator Simulator;
    EndHandler OnEnd;
    // A list keeps its elements in place, so the pointer from `FindOrOpenLink` stays valid while
    // other links come and go.
    std::list<RelayLink> Links;
    /// After the final whistle, the time at which it was blown.
    TimeSpan NextStep = Time::RealtimeSinceStartup() + JoinTimeout;
};

RelayServer::RelayServer(std::unique_ptr<IDatagramSocket> socket)
    : UdpBinder(std::move(socket), MakeRef<NetworkHandler>()) {}

// Defined here, where `LiveMatch` and `RelayLink` are complete types, as destroying the map's
// unique pointers requires.
RelayServer::~RelayServer() = default;

std::int64_t RelayServer::StartMatch(const MatchSetup& setup, EndHandler onEnd) {
    // The id also travels as a JSON number, which any reader keeps exact up to here.
    constexpr std::int64_t MaxMatchId = (std::int64_t{1} << 53) - 1;
    const std::int64_t matchId = Unguessable(MaxMatchId);
    _matches.emplace(matchId, std::make_unique<LiveMatch>(setup, std::move(onEnd)));
    return matchId;
}

std::optional<MatchFacts> RelayServer::Abandon(std::int64_t matchId) {
    // The extracted node keeps the match alive until its facts have been copied into the result.
    const auto match = _matches.extract(matchId);
    return match ? std::optional(match.mapped()->Simulator.Facts()) : std::nullopt;
}

const MatchSimulator* RelayServer::FindMatch(std::int64_t matchId) const {
    const auto match = _matches.find(matchId);
    // The map owns the simulator, so the pointer is good only until the match is abandoned or its
    // end is announced.
    return match == _matches.end() ? nullptr : &match->second->Simulator;
}

void RelayServer::Update() {
    Receive();

    const TimeSpan now = Time::RealtimeSinceStartup();
    // Ids are collected first, because removing a match inside the loop would invalidate the
    // iterator, and a handler may itself start or abandon matches.
    std::vector<std::int64_t> ended;
    for (const auto& [matchId, match] : _matches) {
        match->Update(now);
        if (match->Simulator.IsOver() && now >= match->NextStep + EndNoticeDelay)
            ended.push_back(matchId);
    }
    for (const std::int64_t matchId : ended) {
        // The match leaves the map before its handler runs, so it cannot be announced twice. The
        // node is empty if an earlier handler in this loop abandoned the match.
        const auto match = _matches.extract(matchId);
        if (match && match.mapped()->OnEnd)
            match.mapped()->OnEnd(matchId, match.mapped()->Simulator.Facts());
    }
}

void RelayServer::ReceivePacketV(IPEndPoint address, UdpPacket& packet) {
    const UdpPktHeader header = packet.GetHeader();
    const auto found = _matches.find(header.Session);
    if (found == _matches.end())
        return;
    LiveMatch& match = *found->second;
    RelayLink* link = FindOrOpenLink(match, address, header);
    if (!link)
        return;
    // Malformed input ends the work on this packet only; the link stays open, and other packets
    // and matches go on.
    try {
        link->Receive(packet);
        ReadMessages(match, *link);
    } catch (const FormatError& error) {
        WarnOfMalformedInput(error);
    }
}

RelayLink* RelayServer::FindOrOpenLink(LiveMatch& match, IPEndPoint address, const UdpPktHeader& header) {
    const auto known =
        std::ranges::find(match.Links, address, [](const RelayLink& link) { return link.Client().Address; });
    if (known != match.Links.end())
        return &*known;

    // The slot is checked against the number of sides before it is used as an index.
    const bool isUserSlot =
        header.FromSlot < match.Setup.Sides.size() && !match.Setup.Sides[header.FromSlot].IsComputer;
    if (!isUserSlot || header.Key != Constants::UninitializedKey)
        return nullptr;
    // A ninth address displaces the link that has been silent longest.
    if (match.Links.size() >= MaxLinksPerMatch)
        match.Links.erase(std::ranges::min_element(match.Links, {}, &RelayLink::LastHeard));

    // The base class is private, so the conversion must happen in this member; the list's own
    // code, which constructs the link, could not do it.
    UdpBinder& binder = *this;
    const std::uint32_t key = Unguessable(std::numeric_limits<std::uint32_t>::max());
    return &match.Links.emplace_back(binder, RelayLink::Identity{address, header.Session, header.FromSlot, key});
}

void RelayServer::ReadMessages(LiveMatch& match, RelayLink& link) {
    Message message;
    while (link.TakeMessage(message)) {
        const MessageType type = message.GetMessageType();
        // Before the join, anything but a matching RelayInit is taken and dropped. Afterwards a
        // further RelayInit matches no branch, so a client cannot join twice on one link.
        if (!link.HasJoined()) {
            if (type == MessageType::RelayInit && message.ReadT<RelayInitMessageDef>().SlotIndex == link.Client().Slot)
                Join(match, link);
        } else if (type == MessageType::ClientPing) {
            link.Send(Message(MessageType::ClientPing));
        } else if (type == MessageType::RelayTimestampingRequest) {
            link.Send(Message(MessageType::ServerTimestampingStarted));
        } else if (type == MessageType::RelayGamePacket) {
            // The side comes from the link's slot and not from the message, so a client commands
            // only its own side.
            RunCommands(match, link.Client().Slot, message.ReadGameData());
        }
    }
}

void RelayServer::Join(LiveMatch& match, RelayLink& link) {
    // The introduction covers all that has been written, which therefore goes only to those who were there before.
    match.Broadcast();
    // This follows the broadcast, which would otherwise reach the new link as well. The answer
    // with the key is queued before the introduction, and the link keeps that order.
    link.Join();
    Message answer(MessageType::RelayInit);
    answer.WriteT(ServerInitialMessageDef{.RelayKey = link.Client().Key});
    link.Send(std::move(answer));
    link.SendFeed(match.Simulator.Introduction().GetData());
    // The first join brings kick-off forward from as much as 30 seconds away to one step from now.
    // The minimum keeps later joins from delaying a match that is under way.
    match.NextStep = std::min(match.NextStep, Time::RealtimeSinceStartup() + MatchSimulator::StepLength);
}

void RelayServer::RunCommands(LiveMatch& match, int side, ByteView commands) {
    while (!commands.empty()) {
        const Game::ManagerModeData command = Game::TakeFeedPacket(commands);
        // The simulator gets the command first, so listeners hear of it once it has been handed
        // over.
        match.Simulator.Command(side, *command.FeEvent);
        _commandReceived.Invoke(side, *command.FeEvent);
    }
}

} // namespace VEXO::Sandbox
