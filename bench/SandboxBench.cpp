#include "bench/BigAccount.h"
#include "bench/DelayingProxy.h"
#include "bench/Probes/Measures.h"
#include "bench/Quick.h"
#include "tests/Support/TestSandbox.h"

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <thread>

namespace VEXO {
namespace {

/// The sandbox's answer to `GET /account` for the account of the measurements, from the request to the reply's text,
/// without the socket and without the client: what a login waits for on the server's side. `reply_kb` is its size.
void SandboxAccountReply(benchmark::State& state) {
    Sandbox::TestSandbox sandbox;
    const Sandbox::TestUser user = Bench::SeedBigAccount(sandbox);
    Sandbox::HttpRequest request{.Method = "GET", .Target = "/account"};
    request.Headers["authorization"] = user.Authorization();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Sandbox::HttpReply reply = sandbox.Ask(request);
        bytes = reply.Body.size();
        benchmark::DoNotOptimize(reply);
    }
    state.counters["reply_kb"] = static_cast<double>(bytes) / 1000;
}
BENCHMARK(SandboxAccountReply)->Iterations(Bench::Rounds(10))->Unit(benchmark::kMillisecond)->UseRealTime();

/// A page of the cards on sale as an agent's buyer asks for it, at the list's start (0) and deep in it (2000).
void SandboxCardsOnSale(benchmark::State& state) {
    Sandbox::TestSandbox sandbox;
    const Sandbox::TestUser user = sandbox.SeedAccount();
    Sandbox::HttpRequest request{
        .Method = "GET",
        .Target = fmt::format("/trade/orders?ovr_min=70&grade_min=1&grade_max=10&limit=100&offset={}", state.range(0))};
    request.Headers["authorization"] = user.Authorization();
    for (auto _ : state)
        benchmark::DoNotOptimize(sandbox.Ask(request));
}
BENCHMARK(SandboxCardsOnSale)
    ->Apply(Bench::SizesOf<0, 2000>)
    ->Iterations(Bench::Rounds(20))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The least client: one connection that sends each request once the answer to the one before has been read, as the
/// game's queued channel does, and reads nothing of the answer but its status and its body's bytes.
class BareClient {
public:
    explicit BareClient(int port) {
        namespace asio = boost::asio;
        asio::ip::tcp::resolver resolver(_context);
        asio::connect(_socket, resolver.resolve("127.0.0.1", std::to_string(port)));
    }

    void Post(const std::string& target, const std::string& authorization, const std::string& body) {
        namespace http = boost::beast::http;
        http::request<http::string_body> request(http::verb::post, target, 11);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::authorization, authorization);
        request.set(http::field::content_type, "application/json");
        request.body() = body;
        request.prepare_payload();
        http::write(_socket, request);
        http::response<http::string_body> reply;
        http::read(_socket, _buffer, reply);
        if (reply.result_int() != 200)
            throw InvalidOperationError(target + " answered " + std::to_string(reply.result_int()));
        benchmark::DoNotOptimize(reply.body().data());
    }

private:
    boost::asio::io_context _context;
    boost::asio::ip::tcp::socket _socket{_context};
    boost::beast::flat_buffer _buffer;
};

/// The sandbox's answers to the batches that the sale popup's bulk tab asks for, the order books' and then the price
/// summaries', of every card of the account, 50 cards a batch; with `range(0)` ms added to each byte's way in either
/// direction by a `DelayingProxy`. `work_ms` is the sandbox's own work in all of them, without the socket and without
/// the client. `overlapped_ms` is the whole of them asked over six sockets, each sending the next batch once it has
/// read the answer to its last, as the game does (`SalePopupWait`'s `bulk_ms`): the floor of the bulk tab's wait.
/// `bare_ms`, without the delay only, is the same asked one at a time over one socket, as the game did before.
/// `books_ms` and `summaries_ms` are the mean work of one batch of each.
void SandboxSaleBatches(benchmark::State& state) {
    constexpr std::size_t BatchSize = 50;
    constexpr std::size_t Sockets = 6;
    const auto delay = std::chrono::milliseconds(state.range(0));
    Sandbox::TestSandbox sandbox;
    const Sandbox::TestUser user = Bench::SeedBigAccount(sandbox);
    std::vector<std::string> bodies;
    std::size_t cardCount = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs;
    sandbox.Run([&](Sandbox::Backend& host) {
        const auto& cards = Sandbox::Cards::All(host.Accounts().At(user.Id));
        cardCount = cards.size();
        // Each card and grade once, as the client asks.
        std::set<std::pair<std::int64_t, std::int64_t>> seen;
        for (const auto& card : cards)
            if (seen.emplace(card->Spid, card->Grade).second)
                pairs.emplace_back(card->Spid, card->Grade);
        for (std::size_t offset = 0; offset < pairs.size(); offset += BatchSize) {
            std::vector<std::int64_t> spids;
            std::vector<std::int64_t> grades;
            for (std::size_t index = offset; index < std::min(offset + BatchSize, pairs.size()); ++index) {
                spids.push_back(pairs[index].first);
                grades.push_back(pairs[index].second);
            }
            bodies.push_back(
                fmt::format(R"({{"grades":[{}],"spids":[{}]}})", fmt::join(grades, ","), fmt::join(spids, ",")));
        }
    });
    constexpr std::array Targets{"/trade/orders/bulk", "/trade/baseprice?getlimit=true"};
    const auto ask = [&](const std::string& target) {
        const double start = Bench::WallMilliseconds();
        for (const std::string& body : bodies) {
            Sandbox::HttpRequest request{.Method = "POST", .Target = target, .Body = body};
            request.Headers["authorization"] = user.Authorization();
            request.Headers["content-type"] = "application/json";
            if (const Sandbox::HttpReply reply = sandbox.Ask(request); reply.Status != 200)
                throw InvalidOperationError(target + " answered " + std::to_string(reply.Status));
        }
        return Bench::WallMilliseconds() - start;
    };
    std::optional<Bench::DelayingProxy> proxy;
    if (delay.count() > 0)
        proxy.emplace(sandbox.Port(), delay);
    const int port = proxy ? proxy->Port() : sandbox.Port();
    std::vector<std::unique_ptr<BareClient>> clients;
    for (std::size_t socket = 0; socket < Sockets; ++socket)
        clients.push_back(std::make_unique<BareClient>(port));
    const auto askOverlapped = [&] {
        const double start = Bench::WallMilliseconds();
        for (const char* target : Targets) {
            std::atomic<std::size_t> next = 0;
            std::vector<std::jthread> lanes;
            for (const auto& client : clients) {
                lanes.emplace_back([&, client = client.get()] {
                    for (std::size_t batch = next++; batch < bodies.size(); batch = next++)
                        client->Post(target, user.Authorization(), bodies[batch]);
                });
            }
        }
        return Bench::WallMilliseconds() - start;
    };
    const auto askBare = [&] {
        const double start = Bench::WallMilliseconds();
        for (const char* target : Targets)
            for (const std::string& body : bodies)
                clients.front()->Post(target, user.Authorization(), body);
        return Bench::WallMilliseconds() - start;
    };
    double books = 0;
    double summaries = 0;
    double overlapped = 0;
    double bare = 0;
    for (auto _ : state) {
        books += ask(Targets[0]);
        summaries += ask(Targets[1]);
        overlapped += askOverlapped();
        if (!proxy)
            bare += askBare();
    }
    const auto rounds = static_cast<double>(state.iterations());
    const auto batches = static_cast<double>(bodies.size());
    state.counters["work_ms"] = (books + summaries) / rounds;
    state.counters["books_ms"] = books / rounds / batches;
    state.counters["summaries_ms"] = summaries / rounds / batches;
    state.counters["overlapped_ms"] = overlapped / rounds;
    if (!proxy)
        state.counters["bare_ms"] = bare / rounds;
    state.counters["batches"] = batches;
    state.counters["cards"] = static_cast<double>(cardCount);
    state.counters["pairs"] = static_cast<double>(pairs.size());
}
BENCHMARK(SandboxSaleBatches)
    ->Apply(Bench::SizesOf<0, 20>)
    ->Iterations(Bench::Rounds(3))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace VEXO
