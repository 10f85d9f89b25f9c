#pragma once

#include <boost/asio.hpp>

#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>

namespace VEXO::Bench {

/// A server that far away, on loopback: forwards every connection to the target port and holds each byte `delay` on its
/// way in either direction, so that a request waits a round trip of twice `delay` for its answer, and a new
/// connection one more before its first byte goes, as a handshake takes. Bytes keep their order; a side's close
/// follows its last bytes. It serves on a thread of its own until it is destroyed.
class DelayingProxy {
public:
    using Delay = std::chrono::steady_clock::duration;

    DelayingProxy(int targetPort, Delay delay)
        : _target(boost::asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(targetPort)), _delay(delay) {
        Accept();
        _thread = std::thread([this] { _context.run(); });
    }
    DelayingProxy(const DelayingProxy&) = delete;
    ~DelayingProxy() {
        _context.stop();
        _thread.join();
    }

    int Port() const { return _acceptor.local_endpoint().port(); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port()); }

private:
    using Tcp = boost::asio::ip::tcp;
    using Clock = std::chrono::steady_clock;

    /// One direction of a connection. An empty chunk stands for the sender's close.
    struct Pipe : std::enable_shared_from_this<Pipe> {
        Pipe(std::shared_ptr<Tcp::socket> from, std::shared_ptr<Tcp::socket> to, Delay delay, Clock::time_point first)
            : From(std::move(from)), To(std::move(to)), Timer(From->get_executor()), Wait(delay), NotBefore(first) {}

        void Read() {
            From->async_read_some(boost::asio::buffer(Buffer), [self = shared_from_this()](auto error, std::size_t n) {
                const auto due = std::max(Clock::now() + self->Wait, self->NotBefore);
                self->Due.emplace_back(due, error ? std::string() : std::string(self->Buffer.data(), n));
                if (!error)
                    self->Read();
                if (!self->IsWriting)
                    self->WriteNext();
            });
        }

        void WriteNext() {
            if (Due.empty()) {
                IsWriting = false;
                return;
            }
            IsWriting = true;
            Timer.expires_at(Due.front().first);
            Timer.async_wait([self = shared_from_this()](auto) {
                if (self->Due.front().second.empty()) {
                    boost::system::error_code ignored;
                    self->To->shutdown(Tcp::socket::shutdown_send, ignored);
                    self->Due.clear();
                    self->IsWriting = false;
                    return;
                }
                boost::asio::async_write(*self->To, boost::asio::buffer(self->Due.front().second),
                                         [self](auto error, std::size_t) {
                                             self->Due.pop_front();
                                             if (error) {
                                                 boost::system::error_code ignored;
                                                 self->From->close(ignored);
                                                 self->To->close(ignored);
                                                 self->Due.clear();
                                             }
                                             self->WriteNext();
                                         });
            });
        }

        std::shared_ptr<Tcp::socket> From;
        std::shared_ptr<Tcp::socket> To;
        boost::asio::steady_timer Timer;
        Delay Wait;
        Clock::time_point NotBefore;
        std::array<char, 64 << 10> Buffer{};
        std::deque<std::pair<Clock::time_point, std::string>> Due;
        bool IsWriting = false;
    };

    void Accept() {
        _acceptor.async_accept([this](auto error, Tcp::socket accepted) {
            if (error)
                return;
            const auto client = std::make_shared<Tcp::socket>(std::move(accepted));
            const auto server = std::make_shared<Tcp::socket>(_context);
            boost::system::error_code failed;
            server->connect(_target, failed);
            if (!failed) {
                client->set_option(Tcp::no_delay(true), failed);
                server->set_option(Tcp::no_delay(true), failed);
                // The handshake's round trip comes before the first byte's way.
                const auto first = Clock::now() + 3 * _delay;
                std::make_shared<Pipe>(client, server, _delay, first)->Read();
                std::make_shared<Pipe>(server, client, _delay, Clock::now())->Read();
            }
            Accept();
        });
    }

    boost::asio::io_context _context{1};
    Tcp::acceptor _acceptor{_context, Tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), 0)};
    Tcp::endpoint _target;
    Delay _delay;
    std::thread _thread;
};

} // namespace VEXO::Bench
