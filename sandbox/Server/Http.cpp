#include "sandbox/Server/Http.h"

#include "Engine/Base/Unicode.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <thread>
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

HttpRequest Convert(const WireRequest& wire) {
    HttpRequest request{.Method = wire.method_string(), .Target = wire.target(), .Body = wire.body()};
    for (const auto& field : wire)
        request.Headers[Unicode::ToLower(field.name_string())] = field.value();
    return request;
}

class SocketSession final : public SocketPeer, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(Tcp::socket socket, const HttpListener::Handlers& handlers)
        : _stream(std::move(socket)), _handlers(handlers) {}

    void Accept(const WireRequest& upgrade) {
        _stream.read_message_max(LargestMessage);
        _stream.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
            if (error)
                return;
            self->_handlers.OnSocketOpened(*self);
            self->Read();
        });
    }

    void Send(std::string text) override {
        _outbox.push_back(std::move(text));
        if (_outbox.size() == 1)
            Flush();
    }

    void Close() override {
        _isClosing = true;
        if (_outbox.empty())
            Flush();
    }

private:
    void Read() {
        _stream.async_read(_buffer, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error)
                return self->_handlers.OnSocketClosed(*self);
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
        _stream.async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](beast::error_code, std::size_t) {
            self->_outbox.pop_front();
            self->Flush();
        });
    }

    beast::websocket::stream<Tcp::socket, false> _stream;
    const HttpListener::Handlers& _handlers;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
    bool _isClosing = false;
};

class HttpSession;
/// Owns the connections that wait for an answer, so that a responder may outlive the listener.
using WaitingSessions = std::unordered_set<std::shared_ptr<HttpSession>>;

class HttpSession final : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, const HttpListener::Handlers& handlers, WaitingSessions& waiting)
        : _socket(std::move(socket)), _handlers(handlers), _waiting(waiting) {}

    void Read() {
        _parser.emplace().body_limit(LargestMessage);
        http::async_read(_socket, _buffer, *_parser, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error)
                self->Serve(self->_parser->get());
        });
    }

private:
    void Serve(const WireRequest& wire) {
        const HttpRequest request = Convert(wire);
        if (beast::websocket::is_upgrade(wire) && _handlers.AcceptsSocket(request))
            return std::make_shared<SocketSession>(std::move(_socket), _handlers)->Accept(wire);

        _waiting.insert(shared_from_this());
        _handlers.OnRequest(request, [weak = weak_from_this()](std::optional<HttpReply> reply) {
            const auto self = weak.lock();
            if (self && self->_waiting.erase(self) && reply)
                self->Write(std::move(*reply));
        });
    }

    void Write(HttpReply reply) {
        _response = {};
        _response.result(reply.Status);
        _response.keep_alive(_parser->get().keep_alive());
        if (!reply.Body.empty())
            _response.set(http::field::content_type, reply.ContentType);
        for (const auto& [name, value] : reply.Headers)
            _response.set(name, value);
        _response.content_length(reply.Body.size());
        _response.body() = std::move(reply.Body);
        http::async_write(_socket, _response, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error && self->_response.keep_alive())
                self->Read();
        });
    }

    Tcp::socket _socket;
    const HttpListener::Handlers& _handlers;
    WaitingSessions& _waiting;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    http::response<http::string_body> _response;
};

} // namespace

struct HttpListener::State {
    void Accept() {
        Acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
            if (!error) {
                socket.set_option(Tcp::no_delay(true), error);
                std::make_shared<HttpSession>(std::move(socket), Callbacks, Waiting)->Read();
            }
            Accept();
        });
    }

    void Tick() {
        Ticker.expires_after(TickPeriod);
        Ticker.async_wait([this](beast::error_code) {
            Callbacks.OnTick();
            Tick();
        });
    }

    Handlers Callbacks;
    asio::io_context Context{1};
    Tcp::acceptor Acceptor{Context};
    asio::steady_timer Ticker{Context};
    WaitingSessions Waiting;
    int Port = 0;
    std::thread Thread;
};

HttpListener::HttpListener(int port) : _state(std::make_unique<State>()) {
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
