/*
 * Runs the sandbox's game server as a console program until it is told to stop. The arguments fill
 * two kinds of settings: the backend's construction options, and a login gate and season flag that
 * are applied once the backend exists. The main thread blocks the stop signals before it builds
 * anything, then prints the server's address and sleeps in `sigwait`. Returning from there
 * destroys the backend first and the platform after it.
 */
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/Strings.h"
#include "sandbox/Endpoints/Login.h"
#include "sandbox/Endpoints/Roster.h"
#include "sandbox/Server/Backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <limits>

using namespace VEXO;

namespace {

constexpr auto Usage = "Usage: vexo-sandbox [--port N] [--data-dir FOLDER] [--seed N] [--match-seconds N] "
                       "[--queue N] [--pin required] [--roster outdated] [--relay-host unnamed]";

Sandbox::BackendOptions ParseOptions(const std::vector<std::string>& arguments, Sandbox::LoginGate& gate,
                                     bool& startsNewSeason) {
    // Options come as name and value pairs, and the even count is what lets the loop read `index +
    // 1`: a lone `--port` ends here. A repeated option keeps its last value.
    if (arguments.size() % 2 != 0)
        throw ArgumentError(Usage);
    // A fresh random seed for each start, unless `--seed` replaces it below.
    Sandbox::BackendOptions options{.Seed = Random::Shared().Next()};
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string& name = arguments[index];
        const std::string& value = arguments[index + 1];
        if (name == "--port")
            options.Port = Strings::ParseInt(value);
        else if (name == "--data-dir")
            options.DataDirectory = value;
        else if (name == "--seed")
            options.Seed = Strings::ParseInt64(value);
        else if (name == "--match-seconds")
            options.MatchLength = TimeSpan::FromSeconds(Strings::ParseInt(value));
        else if (name == "--queue")
            gate.QueueLength = Strings::ParseInt(value);
        else if (name == "--pin" && value == "required")
            gate.RequiresSecondPassword = true;
        else if (name == "--roster" && value == "outdated")
            startsNewSeason = true;
        else if (name == "--relay-host" && value == "unnamed")
            options.NamesRelayHost = false;
        else
            throw ArgumentError(Usage);
    }
    if (options.Port < 0 || options.Port > std::numeric_limits<std::uint16_t>::max())
        throw ArgumentError("A port lies between 0 and 65535.");
    if (options.MatchLength < 10_s || options.MatchLength > 90_min)
        throw ArgumentError("A match lasts between 10 and 5400 seconds.");
    if (options.DataDirectory.empty())
        options.DataDirectory = Paths::PersistentData() + "/sandbox";
    return options;
}

/// Threads inherit the mask, so call this before any is started.
sigset_t BlockStopSignals() {
    // A blocked signal stays pending until `sigwait` takes it. Unblocked, SIGINT or SIGTERM would
    // by default end the process without running the destructors in `main`.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const sigset_t stopSignals = BlockStopSignals();
        // The CDN draws text, which needs the platform's fonts.
        const Platform platform(Platform::Display::None);
        Sandbox::LoginGate gate;
        bool startsNewSeason = false;
        Sandbox::Backend backend(ParseOptions({argv + 1, argv + argc}, gate, startsNewSeason));
        // The gate was filled before there was a backend, so it is copied over the backend's own
        // here; the season flag likewise waited for accounts to go through.
        backend.Run([&] {
            backend.Service<Sandbox::LoginGate>() = gate;
            if (startsNewSeason)
                std::ranges::for_each(backend.Accounts().All(), Sandbox::Roster::Outdate);
        });
        fmt::print("listening on {}\n", backend.Url());
        // Output to a pipe or a file is fully buffered, so without the flush a program waiting for
        // this line would not see it while the server runs.
        std::fflush(stdout);

        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
