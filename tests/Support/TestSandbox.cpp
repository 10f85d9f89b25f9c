/*
 * Runs a sandbox backend inside a test and lets the test disturb its traffic. The options outlive
 * each backend, so a restart builds the next one with the same port, data folder, clock offset and
 * added routes. Work on the backend goes through `Run`, while requests and pushes come back
 * through `Intercept` and `InterceptPush`, which look up the faults a test has set. The mutex
 * guards the faults, noted requests, stalled requests and push count that both sides use.
 */
#include "tests/Support/TestSandbox.h"

#include <algorithm>
#include <future>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace VEXO::Sandbox {

namespace {

// Splits at the first blank: "GET /match/state" gives the method "GET" and the target
// "/match/state". Text without a blank throws.
HttpRequest RequestFor(std::string_view methodAndTarget) {
    const auto blank = methodAndTarget.find(' ');
    if (blank == std::string_view::npos)
        throw ArgumentError("A route is written as \"GET /path\".");
    return {.Method = std::string(methodAndTarget.substr(0, blank)),
            .Target = std::string(methodAndTarget.substr(blank + 1))};
}

// An empty route matches every request. Otherwise the method must be equal and the route's target
// is used as a pattern on the request's path.
bool IsFor(std::string_view route, const HttpRequest& request) {
    if (route.empty())
        return true;
    const HttpRequest wanted = RequestFor(route);
    return wanted.Method == request.Method && PathPattern(wanted.Target).Match(request.Path());
}

/// A lost answer, which the client cannot tell from one that the server may have acted on, and so does not send again.
HttpReply BrokenOff() {
    return {.BreaksOff = true};
}

} // namespace

// Binds to port 0, so the system picks a free loopback port, and `getsockname` reads back which
// one. The socket stays bound but never listens, which keeps the number taken while the backend is
// down. `SO_REUSEADDR` must be set before `bind`; on Linux it lets another socket with the same
// option bind to this port.
HeldPort::HeldPort() : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof address;
    const bool isBound = _socket >= 0 && ::setsockopt(_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                         ::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                         ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    // A constructor that throws gets no destructor call, so the socket is closed here.
    if (!isBound) {
        ::close(_socket);
        throw InvalidOperationError("No loopback port could be kept for the test sandbox.");
    }
    _number = ntohs(address.sin_port);
}

HeldPort::~HeldPort() {
    ::close(_socket);
}

// The options read the port and the folder, so both members must be initialised before them. The
// callbacks hold `this`, so the object must stay at its address.
TestSandbox::TestSandbox()
    : _options{.Port = _port.Number(),
               .DataDirectory = _folder.Path(),
               .VipTrial = false,
               .Announcements = false,
               .Intercept = std::bind_front(&TestSandbox::Intercept, this),
               .InterceptPush = [this](const std::string&, const Json&) { return InterceptPush(); }} {
    Start();
}

TestSandbox::~TestSandbox() {
    Stop();
}

// The backend goes first, so that it can add no stalled request after the list is cleared. Faults
// and noted requests are kept across a restart.
void TestSandbox::Stop() {
    _backend.reset();
    _stalled.clear();
}

void TestSandbox::Start() {
    _backend = std::make_unique<Backend>(_options);
    // Written back so that the next start asks for the port this backend got.
    _options.Port = _backend->Port();
    _url = _backend->Url();
}

void TestSandbox::Restart() {
    Stop();
    Start();
}

void TestSandbox::Limit(HttpLimits limits) {
    _options.Limits = limits;
    Restart();
}

void TestSandbox::MakeAnnouncements() {
    _options.Announcements = true;
    Restart();
}

// Throws when the sandbox is stopped. Callers such as `SeedAccount` read locals that their work
// fills by reference, so they rely on the work being finished when this returns.
void TestSandbox::Run(const std::function<void(Backend&)>& work) {
    Backend& backend = Running();
    backend.Run([&] { work(backend); });
}

// Adds the routes to the running backend and keeps the function in the options, so that a
// restarted backend gets them too.
void TestSandbox::AddRoutes(std::function<void(Routes&)> add) {
    Run([&](Backend& backend) { add(backend.RouteTable()); });
    _options.ExtraRoutes.push_back(std::move(add));
}

TestUser TestSandbox::SeedAccount(const std::string& owner) {
    TestUser user;
    Run([&](Backend& backend) {
        Account& account = backend.FindOrCreateAccount(owner);
        user = {account.Id(), account.IssueToken()};
    });
    return user;
}

void TestSandbox::Edit(const std::string& accountId, const std::function<void(Account&)>& change) {
    Run([&](Backend& backend) { change(backend.Accounts().At(accountId)); });
}

// Does nothing while stopped, so a per-frame caller may go on through a restart.
void TestSandbox::TickRelay() {
    if (_backend)
        Run([](Backend& host) { host.Ticked().Invoke(); });
}

// The offset grows even while stopped: 1 h stopped and then 2 h running make 3 h, which the next
// backend starts with.
void TestSandbox::AdvanceClock(TimeSpan span) {
    _options.ClockOffset += span;
    if (_backend)
        Run([&](Backend& backend) { backend.AdvanceClock(span); });
}

DateTime TestSandbox::Now() const {
    return Running().Now();
}

bool TestSandbox::IsConnected(const std::string& accountId) {
    bool isConnected = false;
    Run([&](Backend& backend) { isConnected = backend.Channel().IsConnected(accountId); });
    return isConnected;
}

void TestSandbox::Push(const std::string& accountId, const ResourceList& resources) {
    Run([&](Backend& backend) { backend.Push(accountId, resources); });
}

void TestSandbox::PushMessage(const std::string& accountId, const Json& message) {
    Run([&](Backend& backend) { backend.PushMessage(accountId, message); });
}

void TestSandbox::DropPushes(int times) {
    const std::scoped_lock lock(_mutex);
    _droppedPushes = times;
}

// The refusal is captured by value, because the action runs later, when a matching request
// arrives.
void TestSandbox::Refuse(std::string_view route, Refusal refusal, int times) {
    AddFault(route, times, [refusal](Backend& backend, const HttpRequest& request, const Responder& respond) {
        respond(backend.ReplyTo(request, refusal));
    });
}

void TestSandbox::Answer(std::string_view route, HttpReply reply, int times) {
    AddFault(route, times, [reply](Backend&, const HttpRequest&, const Responder& respond) { respond(reply); });
}

void TestSandbox::Drop(std::string_view route, int times) {
    AddFault(route, times, [](Backend&, const HttpRequest&, const Responder& respond) { respond(BrokenOff()); });
}

void TestSandbox::Reset(std::string_view route, int times) {
    AddFault(route, times, [](Backend&, const HttpRequest&, const Responder& respond) { respond(std::nullopt); });
}

// A GET is reset twice and other methods once, to cover a client that sends a GET a second time.
void TestSandbox::ResetEverySending(std::string_view route) {
    Reset(route, route.starts_with("GET ") ? 2 : 1);
}

// Unlike `Drop`, this lets the backend serve the request first, so its effects stay and only the
// reply is lost.
void TestSandbox::DropAnswer(std::string_view route, int times) {
    AddFault(route, times, [](Backend& backend, const HttpRequest& request, const Responder& respond) {
        backend.Serve(request, [respond](const std::optional<HttpReply>&) { respond(BrokenOff()); });
    });
}

void TestSandbox::LoseAnswer(std::string_view route, int times) {
    AddFault(route, times, [](Backend& backend, const HttpRequest& request, const Responder& respond) {
        backend.Serve(request, [respond](const std::optional<HttpReply>&) { respond(std::nullopt); });
    });
}

// The empty action is the mark by which `Intercept` knows to park the request until a heal or a
// stop.
void TestSandbox::Stall(std::string_view route, int times) {
    AddFault(route, times, {});
}

void TestSandbox::Heal() {
    HealAnswering([](Backend& backend, const HttpRequest& request, const Responder& respond) {
        backend.Serve(request, respond);
    });
}

void TestSandbox::Heal(const Refusal& refusal) {
    HealAnswering([refusal](Backend& backend, const HttpRequest& request, const Responder& respond) {
        respond(backend.ReplyTo(request, refusal));
    });
}

void TestSandbox::HealDropping() {
    HealAnswering([](Backend&, const HttpRequest&, const Responder& respond) { respond(BrokenOff()); });
}

// Ends the faults and answers what was stalled. The answers are posted rather than given here,
// because this method holds the mutex and a served request may push, which asks for it as well.
// With nothing stalled `Running` is not called, so healing a stopped sandbox does not throw.
void TestSandbox::HealAnswering(const Action& answer) {
    const std::scoped_lock lock(_mutex);
    _faults.clear();
    _droppedPushes = 0;
    for (auto& [request, respond] : std::exchange(_stalled, {}))
        Running().PostBare([&backend = Running(), answer, request, respond] { answer(backend, request, respond); });
}

// Returns a copy made under the lock, so the caller can walk it while new requests arrive.
std::vector<HttpRequest> TestSandbox::Requests(std::string_view route) const {
    const std::scoped_lock lock(_mutex);
    if (route.empty())
        return _requests;
    // Asked on every frame of a long walk, so the route is read once and only its own requests are copied.
    const HttpRequest wanted = RequestFor(route);
    const PathPattern pattern(wanted.Target);
    std::vector<HttpRequest> requests;
    for (const HttpRequest& request : _requests)
        if (request.Method == wanted.Method && pattern.Match(request.Path()))
            requests.push_back(request);
    return requests;
}

void TestSandbox::ForgetRequests() {
    const std::scoped_lock lock(_mutex);
    _requests.clear();
}

Json TestSandbox::Ask(std::string_view methodAndTarget, const TestUser& user, const Json& body) {
    HttpRequest request = RequestFor(methodAndTarget);
    request.Headers["authorization"] = user.Authorization();
    // A missing body leaves the request's body empty instead of sending a JSON value.
    if (!body.IsMissing())
        request.Body = body.Dump();
    return Json::Parse(Ask(request).Body);
}

// Blocks until the backend responds, with no time limit, so the request must be one that gets an
// answer. An empty answer makes `value()` throw. The promise is shared because it cannot be
// copied, while the responder that holds it may be.
HttpReply TestSandbox::Ask(const HttpRequest& request) {
    const auto reply = std::make_shared<std::promise<HttpReply>>();
    auto outcome = reply->get_future();
    const Responder respond = [reply](std::optional<HttpReply> answer) { reply->set_value(std::move(answer).value()); };
    Running().PostBare(std::bind_front(&Backend::Serve, _backend.get(), request, respond));
    HttpReply answer = outcome.get();
    answer.Join();
    return answer;
}

// Faults are tried in the order they were added. After a `Refuse` and a `Drop` of one route, once
// each, the first request is refused, the second dropped and the third served normally.
void TestSandbox::AddFault(std::string_view route, int times, Action act) {
    const std::scoped_lock lock(_mutex);
    _faults.push_back({std::string(route), times, std::move(act)});
}

// Returns true when a fault has taken over the request, and false to let the backend serve it.
bool TestSandbox::Intercept(Backend& backend, const HttpRequest& request, const Responder& respond) {
    Action act;
    {
        const std::scoped_lock lock(_mutex);
        // Noted before the faults are searched, so refused, dropped and stalled requests are
        // listed too.
        _requests.push_back(request);
        const auto fault = std::ranges::find_if(
            _faults, [&](const Fault& each) { return each.Times != 0 && IsFor(each.Route, request); });
        if (fault == _faults.end())
            return false;
        // Takes one off unless the count is `Always`: 2 becomes 1, then 0, after which the search
        // above passes the fault over.
        fault->Times -= fault->Times != Always;
        if (!fault->Act) {
            _stalled.emplace_back(request, respond);
            return true;
        }
        // Copied, because the fault list may change once the lock is released.
        act = fault->Act;
    }
    // Acted on without the lock: a request served by the fault may push, and the push asks the same lock.
    act(backend, request, respond);
    return true;
}

// True means that the push is withheld. After `DropPushes(2)` the next two calls return true and
// the third returns false.
bool TestSandbox::InterceptPush() {
    const std::scoped_lock lock(_mutex);
    if (_droppedPushes == 0)
        return false;
    _droppedPushes -= _droppedPushes != Always;
    return true;
}

Backend& TestSandbox::Running() const {
    if (!_backend)
        throw InvalidOperationError("The sandbox is stopped.");
    return *_backend;
}

// Gives the body of the first record with the resource's name, or an empty `Json` when none has
// it.
Json ResourceIn(const Json& envelope, Server::ResourceEnums resource) {
    const Json& records = envelope["resources"];
    for (std::size_t index = 0; index < records.Size(); ++index) {
        if (records[index]["resource"] == Json(EnumName(resource)))
            return records[index]["body"];
    }
    return {};
}

} // namespace VEXO::Sandbox
