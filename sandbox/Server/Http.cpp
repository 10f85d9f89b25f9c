#include "sandbox/Server/Http.h"

#include "Engine/Base/Unicode.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace VEXO::Sandbox {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using WireRequest = http::request<http::string_body>;

constexpr std::chrono::milliseconds TickPeriod{10};
constexpr std::size_t LargestMessage = 8 << 20;
/// The request line and the fields together.
constexpr std::uint32_t LargestHeader = 8 << 10;
/// How long a refused request may go on sending before its connection is cut.
constexpr std::chrono::seconds LingerAfterRefusal{1};

/// Takes the body out of the parser's message, so that it is held once.
HttpRequest Convert(WireRequest& wire) {
    HttpRequest request{.Method = wire.method_string(), .Target = wire.target(), .Body = std::move(wire.body())};
    wire.body() = {};
    for (const auto& field : wire)
        request.Headers[Unicode::ToLower(field.name_string())] = field.value();
    return request;
}

/// A connection of either kind, as the listener sees it when it must keep their number down.
class Connection {
public:
    virtual ~Connection() = default;
    /// Since when the connection has waited for its peer, if it does: for a request, or for a WebSocket's message.
    virtual std::optional<std::chrono::steady_clock::time_point> WaitingSince() const = 0;
    /// A WebSocket that has signed in, which is cut to make room only when no other connection waits.
    virtual bool IsAdmitted() const { return false; }
    virtual void Cut() = 0;
};

class ConnectionRegistry {
public:
    virtual ~ConnectionRegistry() = default;
    virtual void OnOpened(Connection& connection) = 0;
    virtual void OnEnded(Connection& connection) = 0;
    /// Counts a body of this length against `HttpLimits::UnfinishedBodies`, in place of the connection's last one;
    /// false when it does not fit.
    virtual bool Claim(Connection& connection, std::size_t bytes) = 0;
    virtual void Release(Connection& connection) = 0;
};

/// A WebSocket must be admitted within the sign-in deadline, and is then cut after the idle deadline without a message.
class SocketSession final : public SocketPeer, public Connection, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(Tcp::socket socket, const HttpListener::Handlers& handlers, ConnectionRegistry& registry,
                  const HttpLimits& limits)
        : _stream(std::move(socket)),
          _handlers(handlers),
          _registry(registry),
          _limits(limits),
          _deadline(_stream.get_executor()) {
        _registry.OnOpened(*this);
    }
    ~SocketSession() override { _registry.OnEnded(*this); }

    void Accept(const WireRequest& upgrade) {
        _stream.read_message_max(LargestSocketMessage);
        Watch();
        _stream.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            self->_handlers.OnSocketOpened(*self);
            self->Read();
        });
    }

    /// A peer that leaves more than `LargestSocketOutbox` unread is cut, since all of it would wait here.
    void Send(std::string text) override {
        if (_isCut)
            return;
        if (_outboxBytes > LargestSocketOutbox)
            return Cut();
        _outboxBytes += text.size();
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            Flush();
    }

    void Close() override {
        _isClosing = true;
        if (_outbox.empty())
            Flush();
    }

    void Admit() override {
        _isAdmitted = true;
        _heardAt = std::chrono::steady_clock::now();
        if (!_isCut)
            Watch();
    }

    std::optional<std::chrono::steady_clock::time_point> WaitingSince() const override {
        return _isCut ? std::nullopt : std::optional(_heardAt);
    }

    bool IsAdmitted() const override { return _isAdmitted; }

    void Cut() override {
        _isCut = true;
        _outbox.clear();
        _outboxBytes = 0;
        beast::error_code ignored;
        _stream.next_layer().close(ignored);
        _deadline.cancel();
    }

private:
    std::chrono::steady_clock::time_point Due() const {
        return _isAdmitted ? _heardAt + _limits.SocketIdleDeadline : _openedAt + _limits.SignInDeadline;
    }

    /// Wakes at the deadline, which the messages heard meanwhile may have moved on. Setting it anew drops the wait
    /// before.
    void Watch() {
        _deadline.expires_at(Due());
        _deadline.async_wait([weak = weak_from_this()](beast::error_code error) {
            const auto self = weak.lock();
            if (error || !self || self->_isCut)
                return;
            if (std::chrono::steady_clock::now() >= self->Due())
                return self->Cut();
            self->Watch();
        });
    }

    void Read() {
        _stream.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return self->_handlers.OnSocketClosed(*self);
            self->_heardAt = std::chrono::steady_clock::now();
            const std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.clear();
            self->_handlers.OnSocketText(*self, text);
            self->Read();
        });
    }

    void Flush() {
        if (_outbox.empty()) {
            beast::error_code ignored;
            if (_isClosing)
                _stream.next_layer().shutdown(Tcp::socket::shutdown_both, ignored);
            return;
        }
        _stream.async_write(asio::buffer(_outbox.front()),
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error || self->_outbox.empty())
                                    return;
                                self->_outboxBytes -= self->_outbox.front().size();
                                self->_outbox.pop_front();
                                self->Flush();
                            });
    }

    beast::websocket::stream<Tcp::socket, false> _stream;
    const HttpListener::Handlers& _handlers;
    ConnectionRegistry& _registry;
    const HttpLimits& _limits;
    asio::steady_timer _deadline;
    const std::chrono::steady_clock::time_point _openedAt = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _heardAt = _openedAt;
    bool _isAdmitted = false;
    bool _isCut = false;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
    std::size_t _outboxBytes = 0;
    bool _isClosing = false;
};

/// The status that the standard gives for a request that the parser refused, or none when the peer has only gone
/// quiet or away.
std::optional<int> StatusOfRefusal(const beast::error_code& error, const beast::flat_buffer& received) {
    if (error == http::error::body_limit)
        return 413;
    if (error == http::error::header_limit) {
        const std::string_view head(static_cast<const char*>(received.data().data()), received.size());
        return head.find("\r\n") == std::string_view::npos ? 414 : 431;
    }
    if (error.category() == beast::error_code(http::error::end_of_stream).category() &&
        error != http::error::end_of_stream && error != http::error::partial_message)
        return 400;
    return std::nullopt;
}

class HttpSession;

/// Owns the connections that wait for an answer, so that a responder may outlive the listener.
using WaitingSessions = std::unordered_set<std::shared_ptr<HttpSession>>;

class HttpSession final : public Connection, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, const HttpListener::Handlers& handlers, WaitingSessions& waiting,
                ConnectionRegistry& registry, const HttpLimits& limits)
        : _stream(std::move(socket)),
          _handlers(handlers),
          _waiting(waiting),
          _registry(registry),
          _limits(limits),
          _deadline(limits.ReadDeadline) {
        _registry.OnOpened(*this);
    }
    ~HttpSession() override { _registry.OnEnded(*this); }

    /// The head first, and the body once its length has found room among the unfinished bodies: the parser holds the
    /// whole length as soon as the body begins.
    void Read() {
        _readingSince = std::chrono::steady_clock::now();
        _parser.emplace().body_limit(LargestMessage);
        _parser->header_limit(LargestHeader);
        _stream.expires_after(_deadline);
        http::async_read_header(
            _stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (error)
                    return self->Failed(error);
                const auto length = self->_parser->content_length();
                if (!self->_registry.Claim(*self, self->_parser->chunked() ? LargestMessage : length.value_or(0)))
                    return self->Cut();
                self->ReadBody();
            });
    }

    std::optional<std::chrono::steady_clock::time_point> WaitingSince() const override { return _readingSince; }

    void Cut() override {
        beast::error_code ignored;
        _stream.socket().close(ignored);
    }

private:
    void ReadBody() {
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->_readingSince.reset();
            if (error)
                return self->Failed(error);
            self->Serve(self->_parser->get());
            self->_registry.Release(*self);
        });
    }

    void Failed(const beast::error_code& error) {
        _readingSince.reset();
        _registry.Release(*this);
        if (const auto status = StatusOfRefusal(error, _buffer))
            Refuse(*status);
    }

    void Serve(WireRequest& wire) {
        const HttpRequest request = Convert(wire);
        if (beast::websocket::is_upgrade(wire) && _handlers.AcceptsSocket(request)) {
            _stream.expires_never();
            return std::make_shared<SocketSession>(_stream.release_socket(), _handlers, _registry, _limits)
                ->Accept(wire);
        }

        _waiting.insert(shared_from_this());
        _handlers.OnRequest(request, [weak = weak_from_this()](std::optional<HttpReply> reply) {
            const auto self = weak.lock();
            if (self && self->_waiting.erase(self) && reply)
                self->Write(std::move(*reply));
        });
    }

    void Write(HttpReply reply) {
        if (reply.BreaksOff)
            return WriteHeadAndClose(reply);
        if (!reply.Tail.empty())
            return WriteInPieces(std::move(reply));
        _response = {};
        _response.result(reply.Status);
        _response.keep_alive(_parser->get().keep_alive());
        if (!reply.Body.empty())
            _response.set(http::field::content_type, reply.ContentType);
        for (const auto& [name, value] : reply.Headers)
            _response.set(name, value);
        _response.content_length(reply.Body.size());
        _response.body() = std::move(reply.Body);
        _stream.expires_after(_deadline);
        http::async_write(_stream, _response, Written{shared_from_this(), false});
    }

    /// What follows a written answer: the next request, or after a refusal a while of reading what the peer still
    /// sends. Both answers share this one type of handler, since each type instantiates all of the write's layers.
    struct Written {
        std::shared_ptr<HttpSession> Self;
        bool Refused = false;

        void operator()(beast::error_code error, std::size_t) const {
            if (Refused)
                return Self->Linger(error);
            if (!error && Self->_response.keep_alive())
                Self->Read();
        }
    };

    /// The header, the body and each piece of the tail, in one gathering write.
    void WriteInPieces(HttpReply reply) {
        _head = {};
        _head.result(reply.Status);
        _head.keep_alive(_parser->get().keep_alive());
        _head.set(http::field::content_type, reply.ContentType);
        for (const auto& [name, value] : reply.Headers)
            _head.set(name, value);
        std::size_t size = reply.Body.size();
        for (const auto& piece : reply.Tail)
            size += piece.Size;
        _head.content_length(size);
        auto head = std::make_shared<const std::string>(HeadText(_head));
        auto body = std::make_shared<const std::string>(std::move(reply.Body));
        _tail = {{.Whole = head, .Size = head->size()}, {.Whole = body, .Size = body->size()}};
        std::ranges::move(reply.Tail, std::back_inserter(_tail));
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(_tail.size());
        for (const auto& piece : _tail)
            buffers.emplace_back(piece.View().data(), piece.Size);
        _stream.expires_after(_deadline);
        asio::async_write(_stream, buffers, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->_tail.clear();
            if (!error && self->_head.keep_alive())
                self->Read();
        });
    }

    void WriteHeadAndClose(const HttpReply& reply) {
        _head = {};
        _head.result(reply.Status);
        _head.content_length(reply.Body.size() + 1);
        auto head = std::make_shared<const std::string>(HeadText(_head));
        _stream.expires_after(_deadline);
        asio::async_write(_stream, asio::buffer(*head),
                          [self = shared_from_this(), head](beast::error_code, std::size_t) { self->Cut(); });
    }

    static std::string HeadText(http::response<http::empty_body>& head) {
        http::response_serializer<http::empty_body> serializer(head);
        serializer.split(true);
        std::string text;
        beast::error_code error;
        while (!error && !serializer.is_header_done()) {
            serializer.next(error, [&](beast::error_code&, const auto& buffers) {
                for (const auto buffer : beast::buffers_range_ref(buffers))
                    text.append(static_cast<const char*>(buffer.data()), buffer.size());
                serializer.consume(beast::buffer_bytes(buffers));
            });
        }
        return text;
    }

    /// Answers with the status and closes. What the peer still sends is read and dropped for a while, since closing
    /// with unread bytes would reset the connection before the answer arrives.
    void Refuse(int status) {
        _response = {};
        _response.result(status);
        _response.keep_alive(false);
        _response.set(http::field::content_type, "text/plain");
        _response.body() = std::string(http::obsolete_reason(_response.result())) + "\n";
        _response.prepare_payload();
        _stream.expires_after(_deadline);
        http::async_write(_stream, _response, Written{shared_from_this(), true});
    }

    void Linger(beast::error_code error) {
        if (error)
            return;
        _stream.socket().shutdown(Tcp::socket::shutdown_send, error);
        _stream.expires_after(LingerAfterRefusal);
        Drain();
    }

    void Drain() {
        _buffer.clear();
        _stream.async_read_some(_buffer.prepare(64 << 10),
                                [self = shared_from_this()](beast::error_code error, std::size_t) {
                                    if (!error)
                                        self->Drain();
                                });
    }

    beast::tcp_stream _stream;
    const HttpListener::Handlers& _handlers;
    WaitingSessions& _waiting;
    ConnectionRegistry& _registry;
    const HttpLimits& _limits;
    std::chrono::milliseconds _deadline;
    std::optional<std::chrono::steady_clock::time_point> _readingSince;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
    /// A reply that is written in pieces, kept until it has left.
    http::response<http::empty_body> _head;
    std::vector<SavedText> _tail;
};

} // namespace

void HttpReply::Join() {
    std::size_t size = Body.size();
    for (const auto& piece : Tail)
        size += piece.Size;
    Body.reserve(size);
    for (const auto& piece : std::exchange(Tail, {}))
        Body += piece.View();
}

struct HttpListener::State final : ConnectionRegistry {
    void Accept() {
        Acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (error == asio::error::operation_aborted || IsStopping)
                return;
            if (error) {
                // Without a free descriptor the next accept fails at once, so the loop waits and makes room.
                CutLongestWaiting();
                AcceptPause.expires_after(Bounds.AcceptPause);
                AcceptPause.async_wait([this](beast::error_code waited) {
                    if (!waited)
                        Accept();
                });
                return;
            }
            socket.set_option(Tcp::no_delay(true), error);
            const auto session = std::make_shared<HttpSession>(std::move(socket), Callbacks, Waiting, *this, Bounds);
            session->Read();
            if (Sessions.size() > Bounds.MostConnections)
                CutLongestWaiting(session.get());
            // When every connection is busy with a request, the next is accepted once one of them ends.
            IsAcceptPaused = Sessions.size() > Bounds.MostConnections;
            if (!IsAcceptPaused)
                Accept();
        });
    }

    void OnOpened(Connection& session) override { Sessions.insert(&session); }

    void OnEnded(Connection& session) override {
        Release(session);
        Sessions.erase(&session);
        if (IsAcceptPaused && !IsStopping && Sessions.size() <= Bounds.MostConnections) {
            IsAcceptPaused = false;
            Accept();
        }
    }

    bool Claim(Connection& claimant, std::size_t bytes) override {
        Release(claimant);
        if (bytes <= SmallBody)
            return true;
        if (Claimed + bytes > Bounds.UnfinishedBodies)
            return false;
        Claims.emplace(&claimant, bytes);
        Claimed += bytes;
        return true;
    }

    void Release(Connection& session) override {
        if (const auto found = Claims.find(&session); found != Claims.end()) {
            Claimed -= found->second;
            Claims.erase(found);
        }
    }

    /// The connection that has waited longest for its peer, if any does, but the one that is to be spared; a WebSocket
    /// that has signed in only when no other waits, so that connections that anyone may open, and keep busy, cannot
    /// make room by cutting a member's.
    void CutLongestWaiting(const Connection* spared = nullptr) {
        const auto precedes = [](const Connection* one, const Connection* other) {
            return std::pair(one->IsAdmitted(), *one->WaitingSince()) <
                   std::pair(other->IsAdmitted(), *other->WaitingSince());
        };
        Connection* longest = nullptr;
        for (Connection* session : Sessions) {
            if (session != spared && session->WaitingSince() && (!longest || precedes(session, longest)))
                longest = session;
        }
        if (longest)
            longest->Cut();
    }

    void Tick() {
        Ticker.expires_after(TickPeriod);
        Ticker.async_wait([this](beast::error_code) {
            Callbacks.OnTick();
            Tick();
        });
    }

    Handlers Callbacks;
    HttpLimits Bounds;
    /// Outlives the context, whose pending work may hold the last reference to a connection.
    std::unordered_set<Connection*> Sessions;
    /// The lengths of the bodies that are arriving, by connection, and their sum.
    std::unordered_map<Connection*, std::size_t> Claims;
    std::size_t Claimed = 0;
    bool IsAcceptPaused = false;
    std::atomic<bool> IsStopping = false;
    asio::io_context Context{1};
    Tcp::acceptor Acceptor{Context};
    asio::steady_timer Ticker{Context};
    asio::steady_timer AcceptPause{Context};
    WaitingSessions Waiting;
    int Port = 0;
    std::thread Thread;
};

HttpListener::HttpListener(int port, HttpLimits limits) : _state(std::make_unique<State>()) {
    _state->Bounds = limits;
    const Tcp::endpoint endpoint(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port));
    _state->Acceptor = Tcp::acceptor(_state->Context, endpoint);
    _state->Port = _state->Acceptor.local_endpoint().port();
}

HttpListener::~HttpListener() {
    Stop();
}

int HttpListener::Port() const {
    return _state->Port;
}

void HttpListener::Start(Handlers handlers) {
    _state->Callbacks = std::move(handlers);
    _state->Accept();
    _state->Tick();
    _state->Thread = std::thread([this] { _state->Context.run(); });
}

void HttpListener::Stop() {
    _state->IsStopping = true;
    _state->Context.stop();
    if (_state->Thread.joinable())
        _state->Thread.join();
}

void HttpListener::Post(std::function<void()> work) {
    asio::post(_state->Context, std::move(work));
}

bool HttpListener::IsOnOwnThread() const {
    return _state->Context.get_executor().running_in_this_thread();
}

} // namespace VEXO::Sandbox
