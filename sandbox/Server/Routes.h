#pragma once

#include "sandbox/Server/Call.h"

#include <map>

namespace VEXO::Sandbox {

enum class Access { SignedIn, Public };

/// The order in which features take part in an account. The client needs the cards before the teams that field them.
enum class Stage { Profile, Cards, Teams, Rest };

/// A path in which "{name}" stands for one segment and a final "{name...}" for all that remain.
/// A slash at the end makes no difference.
class PathPattern {
public:
    explicit PathPattern(std::string_view pattern);

    std::optional<Call::Parameters> Match(std::string_view path) const;
    /// Of two patterns that match, the one with a literal segment where the other first has a parameter.
    bool IsMoreSpecificThan(const PathPattern& other) const;

private:
    std::vector<std::string> _segments;
};

/// What the features have added to one sandbox.
class Routes {
public:
    using Handler = std::function<void(Call&)>;
    using AccountHandler = std::function<void(Backend&, Account&)>;
    /// Given the rule that the transaction followed: a route's method and pattern, or what else started it.
    using CommitHandler = std::function<void(Backend&, Account&, const std::string& rule)>;
    using StartHandler = std::function<void(Backend&)>;

    struct Route {
        std::string Method;
        PathPattern Pattern;
        Handler Handle;
        Access Audience;
        /// "POST /team/{tid}", as it was added.
        std::string Name;
    };

    /// A table with every `Feature` of the program in it.
    Routes();
    Routes(const Routes&) = delete;

    void Get(std::string_view pattern, Handler handler, Access access = Access::SignedIn);
    void Post(std::string_view pattern, Handler handler, Access access = Access::SignedIn);
    void Put(std::string_view pattern, Handler handler, Access access = Access::SignedIn);
    void Delete(std::string_view pattern, Handler handler, Access access = Access::SignedIn);

    /// Gives a new account what it starts with.
    void OnNewAccount(Stage stage, AccountHandler handler) { _founders.emplace(stage, std::move(handler)); }
    /// Adds to the answer to GET /account, the only time that the client gets most of what the user owns.
    void OnGetAccount(Stage stage, Handler handler) { _reporters.emplace(stage, std::move(handler)); }

    /// Sees every account that a transaction edited, before it is saved, and may edit it further.
    void BeforeCommit(CommitHandler handler) { _committers.push_back(std::move(handler)); }
    /// Brings the accounts that an older sandbox saved up to what this one makes, before the first request.
    void OnStart(StartHandler handler) { _starters.push_back(std::move(handler)); }

    /// The most specific route, and of equals the latest; or null.
    const Route* Find(const HttpRequest& request) const;
    /// Every route, in the order added.
    const std::vector<Route>& All() const { return _routes; }
    void SetUpAccount(Backend& host, Account& account) const;
    void Commit(Backend& host, Account& account, const std::string& rule) const;
    void Start(Backend& host) const;

private:
    std::vector<Route> _routes;
    std::multimap<Stage, AccountHandler> _founders;
    std::multimap<Stage, Handler> _reporters;
    std::vector<CommitHandler> _committers;
    std::vector<StartHandler> _starters;
};

/// Adds a feature to every sandbox. Define one in the feature's file, and nothing else needs to know of it:
///
///     const Feature feature([](Routes& routes) { routes.Put("/team/{tid}/manager/{manager}", AppointManager); });
struct Feature {
    explicit Feature(void (*addTo)(Routes&));
};

} // namespace VEXO::Sandbox
