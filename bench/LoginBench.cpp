#include "Core/Database/DatabaseAsset.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "bench/BigAccount.h"
#include "bench/Floor.h"
#include "bench/Quick.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <optional>

namespace VEXO {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Also gives what the sandbox sent, and paints the hub.
class Login final : public Bench::BigAccountJourney {
public:
    /// Up to the hub's first frame painted, as the window paints it; gives its size in pixels.
    QSize EnterHubAndPaint() {
        EnterHub();
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (auto* view = qobject_cast<QQuickWindow*>(window); view && view->isVisible())
                return view->grabWindow().size();
        }
        throw InvalidOperationError("The game has no window to paint");
    }

    Sandbox::TestSandbox& Server() { return LocalServer; }
};

/// A link of the login's chain: a request, `METHOD PATH` with at most one `*`, that goes only once the answers named in
/// `Needs` are in, for every request before it that matches each. A link needs an answer for something in it, or
/// because without its success the boot never comes to the link.
struct Link {
    std::string_view Request;
    std::vector<std::string_view> Needs;
    /// The loading's reads after the account's go only once the database is open.
    bool NeedsDatabase = false;
};

const std::vector<Link>& DependentChain() {
    static const std::vector<Link> chain{
        // The server's information gives the CDN's address, and the boot starts once it is in.
        {"GET /info/common", {}},
        {"GET /m/client/patch", {"GET /info/common"}},
        // The patching starts once the version check has let the client go on; the catalogue names the bundles.
        {"GET /cdn/content/catalog.json", {"GET /m/client/patch"}},
        {"GET /cdn/content/*.bundle", {"GET /cdn/content/catalog.json"}},
        // The login screen opens once the content is on the device; the platform's sign-in gives the check its token,
        // the check gives the login its owner, and the login gives every later request its session.
        {"POST /platform/user", {"GET /cdn/content/*.bundle"}},
        {"POST /m/login/check", {"POST /platform/user"}},
        {"POST /m/login", {"POST /m/login/check"}},
        {"GET /cdn/externalAssets.json", {"POST /m/login"}},
        {"GET /account", {"POST /m/login"}},
        {"POST /static/bulk/*", {"POST /m/login"}},
        // The rungs after the account's, each once the one before has succeeded, and none before the CDN's step has
        // succeeded, the database is open and the account and the tables are answered.
        {"GET /m/playguide",
         {"GET /cdn/externalAssets.json", "GET /account", "POST /static/bulk/*"},
         /*NeedsDatabase=*/true},
        {"GET /grouprankedleague", {"GET /m/playguide"}},
        {"GET /groupranked/managerleague", {"GET /grouprankedleague"}},
        {"GET /grouprankedleague/2vs2", {"GET /groupranked/managerleague"}},
        {"GET /groupranked/managerleague/season", {"GET /grouprankedleague/2vs2"}},
        {"GET /account/currency/mobilecash", {"GET /groupranked/managerleague/season"}},
        {"GET /m/shop/info", {"GET /account/currency/mobilecash"}},
        {"GET /trade/blocked_player_info", {"GET /m/shop/info"}},
        {"GET /webmall/info", {"GET /trade/blocked_player_info"}},
        {"GET /webmall/visited/eventtab", {"GET /webmall/info"}},
        {"POST /clubhouse", {"GET /webmall/visited/eventtab"}},
        {"GET /recycle/status", {"POST /clubhouse"}},
        // The routing, after the ladder: the match in play decides the first screen.
        {"GET /match/state", {"GET /recycle/status"}},
    };
    return chain;
}

bool Matches(std::string_view pattern, const Sandbox::HttpRequest& request) {
    const std::string name = request.Method + " " + request.Path();
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return name == pattern;
    const std::string_view head = pattern.substr(0, star);
    const std::string_view tail = pattern.substr(star + 1);
    return name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

/// For each request of the login, the earlier ones whose answers it waits for, and whether it waits for the
/// database: a link as the chain has it; any other once the link before it in the login's order is answered, the
/// earliest that the boot's order lets it be known (an item's name once the reply that named it is in, the hub's
/// requests once the routing has chosen the hub).
struct Wait {
    std::vector<std::size_t> Needs;
    bool NeedsDatabase = false;
};

std::vector<Wait> WaitsOf(const std::vector<Sandbox::HttpRequest>& requests) {
    std::vector<Wait> waits(requests.size());
    std::optional<std::size_t> lastLink;
    for (std::size_t index = 0; index < requests.size(); ++index) {
        const auto link = std::ranges::find_if(
            DependentChain(), [&](const Link& each) { return Matches(each.Request, requests[index]); });
        if (link == DependentChain().end()) {
            if (lastLink)
                waits[index].Needs.push_back(*lastLink);
            continue;
        }
        for (const std::string_view need : link->Needs) {
            for (std::size_t earlier = 0; earlier < index; ++earlier) {
                if (Matches(need, requests[earlier]))
                    waits[index].Needs.push_back(earlier);
            }
        }
        waits[index].NeedsDatabase = link->NeedsDatabase;
        lastLink = index;
    }
    return waits;
}

/// The login's floor, `vexo-login-floor` beside this program: its bare work in a process of its own, with Debian's
/// libraries alone, on the card ids that a login here gave, the login's requests asked again of its sandbox over plain
/// sockets, each once the answers that it waits for are in, and a bare frame of the hub's size.
class Floor {
public:
    explicit Floor(QSize frame) : _frame(std::to_string(frame.width()) + "x" + std::to_string(frame.height())) {}

    /// Takes the inputs from a login that has reached the hub: its requests, what each waits for, and the account's
    /// cards.
    void TakeFrom(Login& login) {
        std::string lines;
        for (const auto spid : login.OwnedSpids())
            lines += std::to_string(spid) + '\n';
        Files::Write(_inputs.Path() + "/spids", lines);
        const auto requests = login.Server().Requests();
        const auto waits = WaitsOf(requests);
        std::string list;
        bool isAccountSeen = false;
        for (std::size_t index = 0; index < requests.size(); ++index) {
            const Sandbox::HttpRequest& request = requests[index];
            std::string needs;
            for (const std::size_t need : waits[index].Needs)
                needs += (needs.empty() ? "" : ",") + std::to_string(need);
            // The cards come with the first answer for the account; the login's answer gives the session's token.
            const bool isAccount = !isAccountSeen && request.Method == "GET" && request.Path() == "/account";
            isAccountSeen = isAccountSeen || isAccount;
            std::string flags;
            flags += waits[index].NeedsDatabase ? "d" : "";
            flags += request.Headers.contains("authorization") ? "a" : "";
            flags += isAccount ? "A" : "";
            flags += request.Method == "POST" && request.Path() == "/m/login" ? "L" : "";
            list += (needs.empty() ? "-" : needs) + " " + (flags.empty() ? "-" : flags) + " " + request.Method + " " +
                    request.Target + "\n";
            std::string head;
            for (const auto& [name, value] : request.Headers) {
                if (name != "authorization" && name != "host" && name != "content-length" && name != "connection")
                    head += name + ": " + value + "\r\n";
            }
            Files::Write(_inputs.Path() + "/" + std::to_string(index) + ".head", head);
            Files::Write(_inputs.Path() + "/" + std::to_string(index) + ".body", request.Body);
        }
        Files::Write(_inputs.Path() + "/requests", list);
    }

    /// Runs it once against the sandbox on `port` and gives what it wrote, by name.
    std::map<std::string, double> Run(int port) const {
        auto figures = Bench::Figures(
            Bench::RunBeside("vexo-login-floor", {Paths::Generated() + "/" + Core::Database::DatabaseAsset::FileName,
                                                  _inputs.Path(), std::to_string(port), _frame}));
        if (!figures.contains("floor_ms"))
            throw InvalidOperationError("vexo-login-floor wrote no floor_ms");
        return figures;
    }

private:
    const Tests::TemporaryFolder _inputs;
    const std::string _frame;
};

/// The login, up to the hub's first frame painted, beside its floor, alternated round by round so that both see the
/// same load: `times_floor` is the login's median over the floor's (`floor_floor_ms`, the lesser of its work on one
/// thread and on the login's, beside the requests' round trips), `floor_...` the medians of what the floor wrote (each
/// part alone, `floor_chain_ms` the requests alone, `floor_work_ms` the client's own work without them), and
/// `slowest_login_ms` shows a round that waited for what the median hides.
void LoginToHub(benchmark::State& state) {
    std::optional<Floor> floor;
    // The login before, whose sandbox the floor asks again.
    auto before = std::make_unique<Login>();
    floor.emplace(before->EnterHubAndPaint());
    floor->TakeFrom(*before);
    std::vector<double> logins;
    std::map<std::string, std::vector<double>> floors;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& [name, value] : floor->Run(before->Server().Port()))
            floors[name].push_back(value);
        before.reset();
        auto login = std::make_unique<Login>();
        state.ResumeTiming();
        const auto start = Clock::now();
        login->EnterHubAndPaint();

        logins.push_back(MillisecondsSince(start));
        state.PauseTiming();
        // The next round's floor asks what this login asked.
        floor->TakeFrom(*login);
        before = std::move(login);
        state.ResumeTiming();
    }
    state.counters["login_ms"] = Bench::Median(logins);
    for (const auto& [name, values] : floors)
        state.counters["floor_" + name] = Bench::Median(values);
    state.counters["slowest_login_ms"] = std::ranges::max(logins);
    state.counters["times_floor"] = Bench::Median(logins) / Bench::Median(floors.at("floor_ms"));
    state.counters["load"] = Bench::LoadAverage();
}
BENCHMARK(LoginToHub)->Iterations(Bench::Rounds(5))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VEXO
