/*
 * Serves the sample's HTTP routes on the loopback interface from one thread. `Accept` takes
 * connections one after another and hands each to `Serve`, which reads a single request, has
 * `Answer` turn it into a `Reply`, writes that and ends the sending side. The owner's calls come
 * from other threads, so the flag and the counter are atomic and the scripted replies sit behind a
 * mutex.
 */
#include "Sample/SampleServer.h"

#include "Engine/Json/Json.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace VEXO::Sample {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

struct Reply {
    http::status Status = http::status::ok;
    Json Body;
    /// Sent in place of `Body` when set.
    std::optional<std::string> RawBody;
};

Json ErrorBody(int code, std::string text) {
    return Json{{"error_code", code}, {"error_text", std::move(text)}, {"error_detail", ""}};
}

// Returns the value as it stands in the target, with no percent-decoding. For
// "/delivery/version?svc_id=A1&market_type=GG" and "market_type" it gives "GG". A missing name and
// an empty value both give an empty string.
std::string QueryValue(std::string_view target, std::string_view name) {
    const auto query = target.find('?');
    if (query == std::string_view::npos)
        return {};
    std::string_view rest = target.substr(query + 1);
    while (!rest.empty()) {
        const auto end = rest.find('&');
        const std::string_view pair = rest.substr(0, end);
        // The "=" must follow the name directly, or "svc" would match "svc_id=A1". The size check
        // keeps the index within the pair.
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=')
            return std::string(pair.substr(name.size() + 1));
        // The last pair needs its own case: `npos + 1` wraps to 0, and the loop would start over
        // on the same text for ever.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return {};
}

/// A receipt names at least one product, each by a non-empty id: a receipt of nothing proves no purchase.
bool HasProducts(const Json& productIds) {
    if (!productIds.IsArray() || productIds.Size() == 0)
        return false;
    for (std::size_t index = 0; index < productIds.Size(); ++index)
        if (!productIds[index].IsString() || productIds[index].AsString().empty())
            return false;
    return true;
}

} // namespace

struct SampleGameServerHost::State {
    asio::io_context io;
    // Declared after `io`, which it is built on, so it is also destroyed before it.
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::atomic<bool> deliveryV2 = false;
    std::atomic<int> answered = 0;
    std::mutex scriptedLock;
    std::deque<Reply> scriptedVerifications;

    Reply Answer(const http::request<http::string_body>& request) {
        const std::string_view target = request.target();
        // Without a "?" `find` gives `npos`, and the whole target is the path.
        const std::string_view path = target.substr(0, target.find('?'));
        // Parsed for every route, but a body that is not JSON matters only to the POST routes,
        // which test it before reading a field.
        const auto body = Json::TryParse(request.body());
        if (path == "/delivery/version" && request.method() == http::verb::get) {
            if (QueryValue(target, "svc_id").empty())
                return {http::status::bad_request, ErrorBody(400, "svc_id is missing")};
            return {.Body = {{"svc_id", QueryValue(target, "svc_id")},
                             {"market_type", QueryValue(target, "market_type")},
                             {"delivery_v2", deliveryV2.load()}}};
        }
        if (path == "/validateZeToken.kv" && request.method() == http::verb::post) {
            if (!body || !(*body)["qzToken"].IsString() || (*body)["qzToken"].AsString().empty() ||
                !(*body)["qzSN"].IsString() || (*body)["qzSN"].AsString().empty())
                return {http::status::unauthorized, ErrorBody(1001, "the token is not valid")};
            return {.Body = {{"error_code", 0},
                             {"error_text", ""},
                             {"result",
                              {{"qzSN", (*body)["qzSN"]},
                               {"svcID", (*body)["svcID"]},
                               {"valid", true},
                               {"secureDeviceCheck", (*body)["secureDeviceCheck"]}}}}};
        }
        if (path == "/v2/verify" && request.method() == http::verb::post) {
            // Comes before the receipt is checked, so even a malformed verification uses up one
            // scripted reply. Other routes leave the queue alone.
            if (auto scripted = NextScriptedVerification())
                return std::move(*scripted);
            if (!body || !(*body)["stamp_token"].IsString() || (*body)["stamp_token"].AsString().empty() ||
                !HasProducts((*body)["product_ids"]))
                return {http::status::bad_request, ErrorBody(2001, "the receipt is missing")};
            return {.Body = {{"error_code", 0},
                             {"error_text", ""},
                             {"result", {{"verified", true}, {"product_ids", (*body)["product_ids"]}}}}};
        }
        return {http::status::not_found, ErrorBody(404, "no such route")};
    }

    std::optional<Reply> NextScriptedVerification() {
        const std::lock_guard guard(scriptedLock);
        if (scriptedVerifications.empty())
            return std::nullopt;
        Reply reply = std::move(scriptedVerifications.front());
        scriptedVerifications.pop_front();
        return reply;
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error)
                return;
            Serve(std::make_shared<beast::tcp_stream>(std::move(socket)));
            // One `async_accept` takes one connection, so it has to be armed again each time.
            // `Serve` only starts a read and returns, so a slow client does not hold up the next
            // one. After an error the chain ends.
            Accept();
        });
    }

    void Serve(const std::shared_ptr<beast::tcp_stream>& stream) {
        auto buffer = std::make_shared<beast::flat_buffer>();
        auto request = std::make_shared<http::request<http::string_body>>();
        // The handler holds the stream, buffer and request, since the read goes on after `Serve`
        // has returned and they must live until it is done.
        http::async_read(
            *stream, *buffer, *request, [this, stream, buffer, request](beast::error_code error, std::size_t) {
                if (error)
                    return;
                const Reply reply = Answer(*request);
                auto response = std::make_shared<http::response<http::string_body>>(reply.Status, request->version());
                response->set(http::field::content_type, "application/json");
                response->keep_alive(false);
                response->body() = reply.RawBody ? *reply.RawBody : reply.Body.Dump();
                // Sets the content length from the body, so it has to follow the body's
                // assignment.
                response->prepare_payload();
                // Counted before the write, so a client that has its reply already finds it in
                // `Answered`.
                ++answered;
                http::async_write(*stream, *response, [stream, response](beast::error_code, std::size_t) {
                    beast::error_code ignored;
                    stream->socket().shutdown(tcp::socket::shutdown_send, ignored);
                });
            });
    }
};

SampleGameServerHost::SampleGameServerHost() : _state(std::make_shared<State>()) {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    _state->acceptor.open(endpoint.protocol());
    _state->acceptor.set_option(tcp::acceptor::reuse_address(true));
    _state->acceptor.bind(endpoint);
    _state->acceptor.listen();
    // Port 0 lets the system choose, so the real port is known only after the bind.
    _url = "http://127.0.0.1:" + std::to_string(_state->acceptor.local_endpoint().port());
    // Queued before the thread starts, because `run` returns at once when there is no work.
    _state->Accept();
    _state->thread = std::thread([state = _state] { state->io.run(); });
}

SampleGameServerHost::~SampleGameServerHost() {
    // `stop` makes `run` return even with an accept pending. Without it the join would wait for
    // ever, and destroying a thread that was not joined ends the program.
    _state->io.stop();
    _state->thread.join();
}

void SampleGameServerHost::SetDeliveryV2(bool deliveryV2) {
    _state->deliveryV2 = deliveryV2;
}

void SampleGameServerHost::AnswerNextVerification(int status, std::string body) {
    const std::lock_guard guard(_state->scriptedLock);
    _state->scriptedVerifications.push_back({.Status = static_cast<http::status>(status), .RawBody = std::move(body)});
}

int SampleGameServerHost::Answered() const {
    return _state->answered;
}

} // namespace VEXO::Sample
