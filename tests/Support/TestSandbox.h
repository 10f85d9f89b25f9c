#pragma once

#include "sandbox/Server/Backend.h"
#include "tests/Support/TestEngine.h"

#include <mutex>

namespace VEXO::Sandbox {

/// An account, and a token that signs in to it.
struct TestUser {
    std::string Id;
    std::string Token;

    std::string Authorization() const { return Backend::TokenType + (" " + Token); }
};

/// A sandbox inside the test's process, on a free port and with a data folder of its own. It runs on its own thread,
/// and its clock follows the engine's, so a test clock moves client and server together.
///
/// A `route` is a method and a pattern: "POST /team/{tid}". An empty one stands for any.
/// A loopback port kept for a sandbox across its restarts: a socket bound to it that never listens. Its listener
/// shares the port, and no connection of another program can take the port as its own while the sandbox is down.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int Number() const { return _number; }

private:
    int _socket = -1;
    int _number = 0;
};

class TestSandbox {
public:
    static constexpr int Always = -1;

    TestSandbox();
    ~TestSandbox();

    int Port() const { return _options.Port; }
    std::string Url() const { return _url; }
    const std::string& DataDirectory() const { return _options.DataDirectory; }

    /// Cuts every connection, as a crash would. Accounts, port and clock are the same after `Start`.
    void Stop();
    void Start();
    void Restart();
    /// Restarts with these limits of the connections.
    void Limit(HttpLimits limits);
    /// Restarts telling each player the day's notice, as a player's own sandbox does.
    void MakeAnnouncements();

    /// Runs a transaction on the server's thread and waits for it.
    void Run(const std::function<void(Backend&)>& work);
    /// Adds or replaces routes, from now on and across restarts.
    void AddRoutes(std::function<void(Routes&)> add);

    /// Finds or creates the owner's account.
    TestUser SeedAccount(const std::string& owner = "1001");
    void Edit(const std::string& accountId, const std::function<void(Account&)>& change);

    /// Moves only the server's clock, and runs the timers that fall due.
    void AdvanceClock(TimeSpan span);
    DateTime Now() const;
    /// Gives the relay its turn now, if the sandbox runs. Its thread ticks in real time, which a test clock outruns.
    void TickRelay();

    /// Whether a client of the account has authenticated on the push channel. Wait for it before pushing.
    bool IsConnected(const std::string& accountId);
    void Push(const std::string& accountId, const ResourceList& resources);
    void PushMessage(const std::string& accountId, const Json& message);
    /// Drops the next `times` pushes, whatever they are and whoever they are for, as a connection that lost them would.
    void DropPushes(int times = Always);

    /// These take over the next `times` requests for the route, which then never runs.
    void Refuse(std::string_view route, Refusal refusal, int times = Always);
    /// For junk and error statuses.
    void Answer(std::string_view route, HttpReply reply, int times = Always);
    /// Breaks the answer off after its head: the request is lost, and the client cannot tell that it never ran.
    void Drop(std::string_view route, int times = Always);
    /// Closes the connection as the request arrives, with no answer at all: the request never ran. A client may send a
    /// read again on a fresh connection (give `times` 2 to lose that one too), never a change.
    void Reset(std::string_view route, int times = Always);
    /// Resets the request, and a read's one sending again too: the request is lost for good.
    void ResetEverySending(std::string_view route);
    /// Runs the route, then breaks its answer off after its head: the client cannot tell whether the request took
    /// effect, but knows that an answer began.
    void DropAnswer(std::string_view route, int times = Always);
    /// Runs the route, then closes the connection without a byte of its answer, as a connection that dies on the way
    /// back: to the client, the same as a request that never ran.
    void LoseAnswer(std::string_view route, int times = Always);
    /// Holds the requests until `Heal`.
    void Stall(std::string_view route, int times = Always);
    /// Ends every fault, and serves what was stalled.
    void Heal();
    /// Ends every fault, and answers what was stalled with the refusal: a failure that comes when the test chooses.
    void Heal(const Refusal& refusal);
    /// Ends every fault, and breaks off the answers of what was stalled: a request lost when the test chooses.
    void HealDropping();

    /// What has arrived for the route, or for any, in order.
    std::vector<HttpRequest> Requests(std::string_view route = {}) const;
    /// For long runs, whose record of requests would grow without end.
    void ForgetRequests();

    /// Serves a request without a client and gives the parsed reply: the short way to test a route.
    Json Ask(std::string_view methodAndTarget, const TestUser& user = {}, const Json& body = {});
    HttpReply Ask(const HttpRequest& request);

private:
    using Action = std::function<void(Backend&, const HttpRequest&, const Responder&)>;

    struct Fault {
        std::string Route;
        int Times;
        /// None for a stall, which holds the request in the same step that records it: a test that has seen the
        /// request and heals at once must find it held.
        Action Act;
    };

    void AddFault(std::string_view route, int times, Action act);
    void HealAnswering(const Action& answer);
    bool Intercept(Backend& backend, const HttpRequest& request, const Responder& respond);
    bool InterceptPush();
    Backend& Running() const;

    Tests::TemporaryFolder _folder;
    HeldPort _port;
    BackendOptions _options;
    std::string _url;
    mutable std::mutex _mutex;
    std::vector<Fault> _faults;
    int _droppedPushes = 0;
    std::vector<HttpRequest> _requests;
    std::vector<std::pair<HttpRequest, Responder>> _stalled;
    std::unique_ptr<Backend> _backend;
};

/// The body of the first record of this name in a reply or a push; missing when there is none.
Json ResourceIn(const Json& envelope, Server::ResourceEnums resource);

} // namespace VEXO::Sandbox
