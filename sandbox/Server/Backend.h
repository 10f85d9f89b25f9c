#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Random.h"
#include "sandbox/Push/PushChannel.h"
#include "sandbox/Server/Routes.h"

#include <atomic>
#include <typeindex>

namespace VEXO::Sandbox {

struct BackendOptions {
    /// 0 takes a free one.
    int Port = 0;
    std::string DataDirectory;
    /// Seeds the game's luck. The world itself is fixed, since the client's database is packed from it.
    std::uint64_t Seed = 1;
    /// How far the server's clock is ahead of the device's.
    TimeSpan ClockOffset;
    /// How long a live match takes to watch.
    TimeSpan MatchLength = 3_min;
    /// How long the search for an opponent takes.
    TimeSpan MatchmakingTime = 3_s;
    /// When false, the match records name the relay by its port alone, as a server does whose relay runs on the
    /// player's own machine.
    bool NamesRelayHost = true;
    /// Starts every new club on a trial of VIP grades, so that a player meets them. Tests give grades of their own.
    bool VipTrial = true;
    /// Tells each player the day's notice a little after they sign in, so that a player meets one. Tests push their
    /// own.
    bool Announcements = true;
    /// Sees every request first, and takes over those for which it returns true.
    std::function<bool(Backend&, const HttpRequest&, const Responder&)> Intercept;
    /// Sees every push as it leaves, and drops those for which it returns true.
    std::function<bool(const std::string& accountId, const Json& message)> InterceptPush;
    /// Added after the features' own routes.
    std::vector<std::function<void(Routes&)>> ExtraRoutes;
    HttpLimits Limits{.SocketIdleDeadline = PushChannel::PingInterval + PushChannel::PingTimeout};
};

/// The sandbox server: REST and the push channel on one loopback port, from construction to destruction.
///
/// It has one thread, so features need no locks. Each request, timer and piece of posted work is a *transaction*: when
/// it returns, the accounts that it edited are saved, and only then do its answer and its pushes leave; when it throws,
/// its edits, pushes and timers are dropped. All members but those marked otherwise belong inside a transaction.
class Backend {
public:
    using Work = std::function<void()>;

    /// The word before the token in the "Authorization" header.
    static constexpr auto TokenType = "Bearer";

    explicit Backend(BackendOptions options);
    ~Backend();

    /// Any thread.
    int Port() const { return _listener->Port(); }
    std::string Url() const;
    const std::string& DataDirectory() const { return _options.DataDirectory; }
    /// The server's clock, in UTC and whole milliseconds. Any thread.
    DateTime Now() const;

    /// Starts a transaction soon; what it throws is reported. Any thread.
    void Post(Work work);
    /// Waits for the transaction, and passes on what it throws. Any thread but the server's.
    void Run(const Work& work);
    /// Starts a transaction once the server's clock has moved this far, following the named rule. Timers do not
    /// survive a restart.
    void After(TimeSpan delay, Work work, std::string rule = "timer");
    /// Raised about a hundred times a second, outside any transaction.
    const Event<>& Ticked() const { return _ticked; }
    void AdvanceClock(TimeSpan span) { _clockOffset = _clockOffset.load() + span; }

    /// Of the matches that start from now on.
    TimeSpan MatchLength() const { return _options.MatchLength; }
    void SetMatchLength(TimeSpan length) { _options.MatchLength = length; }
    TimeSpan MatchmakingTime() const { return _options.MatchmakingTime; }
    void SetMatchmakingTime(TimeSpan time) { _options.MatchmakingTime = time; }
    bool StartsVipTrials() const { return _options.VipTrial; }
    bool MakesAnnouncements() const { return _options.Announcements; }
    bool NamesRelayHost() const { return _options.NamesRelayHost; }

    AccountStore& Accounts() { return _accounts; }
    /// The owner's account, which is set up by every feature when it is new.
    Account& FindOrCreateAccount(const std::string& owner);

    /// Sends records to the account's client, if one is connected.
    void Push(const std::string& accountId, const ResourceList& resources);
    /// Sends a message of the caller's own, such as {"cmd": "account.banned"}.
    void PushMessage(const std::string& accountId, Json message);
    PushChannel& Channel() { return _channel; }

    /// The game's luck. It starts from the seed.
    Random& Dice() { return _dice; }
    /// 24 hexadecimal digits that nothing else has.
    std::string NewId();

    /// The sandbox's one `T`, for what a feature shares between accounts and does not save. It is made on first use,
    /// from the backend if it takes one, and destroyed after the last transaction.
    template <class T>
    T& Service() {
        if (!_services.contains(typeid(T))) {
            std::shared_ptr<void> service;
            if constexpr (std::is_constructible_v<T, Backend&>)
                service = std::make_shared<T>(*this);
            else
                service = std::make_shared<T>();
            _services.try_emplace(typeid(T), std::move(service));
        }
        return *static_cast<T*>(_services.at(typeid(T)).get());
    }

    Routes& RouteTable() { return _routes; }
    /// Runs the request's route in a transaction of its own. On the server's thread, outside any other.
    void Serve(const HttpRequest& request, const Responder& respond);
    HttpReply ReplyTo(const HttpRequest& request, const Refusal& refusal);
    /// Runs work on the server's thread without a transaction around it. Any thread.
    void PostBare(Work work) { _listener->Post(std::move(work)); }

private:
    HttpReply Route(const HttpRequest& request);
    Account* AccountOf(const HttpRequest& request);
    void Transact(const Work& work, std::string rule);
    void RunAfterCommit();
    void RunDueTimers();

    BackendOptions _options;
    std::atomic<TimeSpan> _clockOffset;
    Random _dice;
    Random _ids;
    Routes _routes;
    AccountStore _accounts;
    PushChannel _channel;
    struct Timer {
        Work Run;
        std::string Rule;
    };
    std::multimap<DateTime, Timer> _timers;
    std::vector<Work> _afterCommit;
    Event<> _ticked;
    /// What the running transaction follows; see `Routes::CommitHandler`.
    std::string _rule;
    /// Numbers the refusals; the client shows it as their "hash".
    int _refusalCount = 0;
    std::unique_ptr<HttpListener> _listener;
    OrderedMap<std::type_index, std::shared_ptr<void>> _services;
};

} // namespace VEXO::Sandbox
