#pragma once

#include "Core/Network/RUdpBinder.h"
#include "Engine/Base/Event.h"
#include "sandbox/Relay/MatchSetup.h"

#include <map>

namespace VEXO::Sandbox {

class MatchSimulator;
class RelayLink;

/// Plays simulated matches in real time and streams them to the clients that join.
///
/// A join carries no credential but the match id, so ids are unguessable, and a link is tied to the address, the slot
/// and the key that it joined with. It runs on whichever one thread calls it.
class RelayServer final : private Core::VexNetwork::UdpBinder {
public:
    using EndHandler = std::function<void(std::int64_t matchId, const MatchFacts& facts)>;

    /// The end is announced this long after the final whistle, by when a client's playback has shown it.
    static constexpr TimeSpan EndNoticeDelay = 6_s;
    /// A match kicks off at its first join, or after this long without one.
    static constexpr TimeSpan JoinTimeout = 30_s;

    /// The socket is already bound.
    explicit RelayServer(std::unique_ptr<IDatagramSocket> socket);
    ~RelayServer() override;

    /// Returns the match id. `onEnd` is called once, from `Update`, unless the match is abandoned first.
    std::int64_t StartMatch(const MatchSetup& setup, EndHandler onEnd);
    /// Drops the match without a word to its clients, and returns how it stood. Empty for an unknown id.
    std::optional<MatchFacts> Abandon(std::int64_t matchId);
    /// Null once the match's end has been announced, or it was abandoned.
    const MatchSimulator* FindMatch(std::int64_t matchId) const;

    /// Raised for each command that a client sends, with its side.
    const Event<int, Game::Q7FeEvent>& CommandReceived() const { return _commandReceived; }

    /// Receives, plays the steps that are due and sends. Call it some tens of times a second.
    void Update();

private:
    struct LiveMatch;

    void ReceivePacketV(IPEndPoint address, Core::VexNetwork::UdpPacket& packet) override;
    RelayLink* FindOrOpenLink(LiveMatch& match, IPEndPoint address, const Core::VexNetwork::UdpPktHeader& header);
    void ReadMessages(LiveMatch& match, RelayLink& link);
    void Join(LiveMatch& match, RelayLink& link);
    void RunCommands(LiveMatch& match, int side, Core::VexNetwork::ByteView commands);

    std::map<std::int64_t, std::unique_ptr<LiveMatch>> _matches;
    Event<int, Game::Q7FeEvent> _commandReceived;
};

} // namespace VEXO::Sandbox
