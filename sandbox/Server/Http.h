#pragma once

#include "Engine/Base/OrderedMap.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VEXO::Sandbox {

struct HttpRequest {
    std::string Method;
    /// The path and the query, still percent-encoded.
    std::string Target;
    /// Names are in lower case.
    OrderedMap<std::string, std::string> Headers;
    std::string Body;

    std::string Path() const { return Target.substr(0, Target.find('?')); }
};

/// The JSON text of a saved value, kept between requests so that sending it again costs neither encoding nor a copy.
struct SavedText {
    std::shared_ptr<const std::string> Whole;
    std::size_t Begin = 0;
    std::size_t Size = 0;

    std::string_view View() const { return std::string_view(*Whole).substr(Begin, Size); }
};

struct HttpReply {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    OrderedMap<std::string, std::string> Headers;
    /// Text that follows the body, sent from where its owners keep it: a reply of many megabytes is not copied into
    /// one string first.
    std::vector<SavedText> Tail;
    /// Only the head goes out, and the connection closes: an answer that a failing connection cut short. A client
    /// cannot take it for a request lost unread, and send it again.
    bool BreaksOff = false;

    /// Puts the tail into the body.
    void Join();
};

/// Answers one request, now or later, on the listener's thread. No reply cuts the connection.
using Responder = std::function<void(std::optional<HttpReply>)>;

/// The server's end of a WebSocket that carries text.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    virtual void Send(std::string text) = 0;
    /// Cuts the connection once everything that was sent has left.
    virtual void Close() = 0;
    /// The peer has signed in: from now on the connection is cut only when it falls silent, or when connections
    /// that have not signed in can make no more room.
    virtual void Admit() = 0;
    /// Cuts the connection now, whatever is still to be sent.
    virtual void Cut() = 0;
};

/// A body of at most this length always finds room: the cap of the connections bounds what they hold.
inline constexpr std::size_t SmallBody = 64 << 10;
/// A WebSocket's peer sends short messages: its sign-in and its pings.
inline constexpr std::size_t LargestSocketMessage = 16 << 10;
/// What may wait to be sent to a WebSocket's peer that does not read it, beside the message that is leaving.
inline constexpr std::size_t LargestSocketOutbox = 256 << 10;

struct HttpLimits {
    /// From the first byte that is awaited to the last byte of the request; the same for writing the answer.
    std::chrono::milliseconds ReadDeadline{20'000};
    /// Connections beyond it cut the one that has waited longest for its request, or wait to be accepted.
    std::size_t MostConnections = 128;
    /// Before accepting again when accepting has failed, as it does without a free descriptor.
    std::chrono::milliseconds AcceptPause{100};
    /// From an upgrade to the WebSocket's `SocketPeer::Admit`.
    std::chrono::milliseconds SignInDeadline{10'000};
    /// How long an admitted WebSocket may go without a message from its peer.
    std::chrono::milliseconds SocketIdleDeadline{60'000};
    /// What the bodies of more than `SmallBody` that are still arriving may hold in all, by the lengths that they
    /// announce. A connection whose body finds no room is cut as its head arrives: reading it would let any client
    /// keep the server busy receiving bodies that are cut in turn.
    std::size_t UnfinishedBodies = 32 << 20;
};

/// HTTP and WebSockets on one loopback port, served by one thread of its own.
///
/// A request that breaks the protocol or its limits is answered with its status (400, 413, 414 or 431) and its
/// connection is closed. A connection that is too slow to send its request is cut, and so is a WebSocket that does not
/// sign in, falls silent, sends a message of more than `LargestSocketMessage` or leaves `LargestSocketOutbox` unread;
/// both kinds count against `HttpLimits::MostConnections`.
class HttpListener {
public:
    /// Everything here is called on the listener's thread and must not throw.
    struct Handlers {
        std::function<void(const HttpRequest&, Responder)> OnRequest;
        /// Whether an upgrade is welcome. One that is not is handled as a plain request.
        std::function<bool(const HttpRequest&)> AcceptsSocket;
        /// The peer stays valid until `OnSocketClosed`, or until the listener stops.
        std::function<void(SocketPeer&)> OnSocketOpened;
        std::function<void(SocketPeer&, const std::string&)> OnSocketText;
        std::function<void(SocketPeer&)> OnSocketClosed;
        /// Called about a hundred times a second.
        std::function<void()> OnTick;
    };

    /// Binds the port, or a free one for 0. Throws when it is taken.
    explicit HttpListener(int port, HttpLimits limits = {});
    /// Cuts every connection.
    ~HttpListener();

    int Port() const;
    void Start(Handlers handlers);
    /// Waits for the thread to end. Nothing is called afterwards.
    void Stop();

    /// Runs the work on the listener's thread. Any thread.
    void Post(std::function<void()> work);
    bool IsOnOwnThread() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace VEXO::Sandbox
