#include "bench/BigAccount.h"
#include "tests/Support/TestSandbox.h"

#include <benchmark/benchmark.h>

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
BENCHMARK(SandboxAccountReply)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace VEXO
