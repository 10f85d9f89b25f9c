#include "sandbox/Server/Backend.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Time.h"
#include "Engine/Base/Unicode.h"
#include "Server/ErrorCodes.h"

#include <fmt/format.h>

#include <future>
#include <random>

namespace VEXO::Sandbox {

namespace {

/// The client signs out on this code only when it comes with an error status.
constexpr auto SessionExpired = Server::ErrorCodeIsland::GATEWAY_SESSION_EXPIRED;
constexpr int UnauthorizedStatus = 401;
/// The rule of work that a test or the relay hands to the server.
constexpr auto WorkRule = "work";
/// The rule of what the features bring up to date as the sandbox starts.
constexpr auto StartRule = "start";
/// Longer than any body that the client sends without a token (its longest, a log record, is kept up to 32 KB).
constexpr std::size_t LargestPublicBody = 64 << 10;

std::uint64_t SystemEntropy() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

bool IsUtf8(std::string_view text) {
    return Unicode::FromCodePoints(Unicode::ToCodePoints(text)) == text;
}

void Log(LogType type, const HttpRequest& request, std::string_view message) {
    Console::Write(type, fmt::format("[Sandbox] {} {}: {}", request.Method, request.Path(), message));
}

} // namespace

Backend::Backend(BackendOptions options)
    : _options(std::move(options)),
      _clockOffset(_options.ClockOffset),
      _dice(_options.Seed),
      _ids(SystemEntropy()),
      _accounts(_options.DataDirectory + "/accounts"),
      _channel([this](const std::string& token) {
          const Account* account = _accounts.FindByToken(token);
          return account ? account->Id() : std::string();
      }),
      _listener(std::make_unique<HttpListener>(_options.Port, _options.Limits)) {
    // A rewrite that a kill cut short left its part of a file behind, which nothing would ever read or remove.
    Files::RemoveLeftovers(_options.DataDirectory);
    for (const auto& addTo : _options.ExtraRoutes)
        addTo(_routes);
    // On this thread, since the server's has not started yet.
    Console::Guarded([this] { Transact([this] { _routes.Start(*this); }, StartRule); });
    RunAfterCommit();
    _listener->Start({
        .OnRequest =
            [this](const HttpRequest& request, const Responder& respond) {
                if (!_options.Intercept || !_options.Intercept(*this, request, respond))
                    Serve(request, respond);
            },
        .AcceptsSocket = &PushChannel::Accepts,
        .OnSocketOpened = std::bind_front(&PushChannel::OnOpened, &_channel),
        .OnSocketText = std::bind_front(&PushChannel::OnText, &_channel),
        .OnSocketClosed = std::bind_front(&PushChannel::OnClosed, &_channel),
        .OnTick =
            [this] {
                Console::Guarded([this] { _ticked.Invoke(); });
                RunDueTimers();
            },
    });
}

Backend::~Backend() {
    _listener->Stop();
    // A service may use those that were made before it.
    for (auto index = _services.size(); index > 0; --index)
        _services.begin()[index - 1].second.reset();
}

std::string Backend::Url() const {
    return fmt::format("http://127.0.0.1:{}", Port());
}

DateTime Backend::Now() const {
    return DateTime::FromUnixMilliseconds((Time::UnixNow() + _clockOffset.load()).WholeMilliseconds());
}

void Backend::Post(Work work) {
    PostBare([this, work = std::move(work)] {
        Console::Guarded([&] { Transact(work, WorkRule); });
        RunAfterCommit();
    });
}

void Backend::Run(const Work& work) {
    if (_listener->IsOnOwnThread())
        throw InvalidOperationError("The sandbox cannot wait for its own thread.");
    const auto task = std::make_shared<std::packaged_task<void()>>([&] {
        Transact(work, WorkRule);
        RunAfterCommit();
        RunDueTimers();
    });
    auto outcome = task->get_future();
    PostBare([task] { (*task)(); });
    outcome.get();
}

void Backend::After(TimeSpan delay, Work work, std::string rule) {
    _afterCommit.push_back([this, due = Now() + delay, work = std::move(work), rule = std::move(rule)] {
        _timers.emplace(due, Timer{work, rule});
    });
}

Account& Backend::FindOrCreateAccount(const std::string& owner) {
    if (owner.empty())
        throw Refusal::BadRequest("An account needs an owner.");
    if (Account* account = _accounts.FindByOwner(owner))
        return *account;
    Account& account = _accounts.Add(NewId(), owner, Now());
    _routes.SetUpAccount(*this, account);
    return account;
}

void Backend::Push(const std::string& accountId, const ResourceList& resources) {
    PushMessage(accountId, {{"cmd", "push_all"}, {"resources", resources.Records()}});
}

void Backend::PushMessage(const std::string& accountId, Json message) {
    message["timestamp"] = Now().ToUnixMilliseconds();
    _afterCommit.push_back([this, accountId, message = std::move(message)] {
        if (!_options.InterceptPush || !_options.InterceptPush(accountId, message))
            _channel.Send(accountId, message);
    });
}

std::string Backend::NewId() {
    return fmt::format("{:08x}{:016x}", static_cast<std::uint32_t>(Now().ToUnixSeconds()), _ids.Next());
}

void Backend::Serve(const HttpRequest& request, const Responder& respond) {
    RunDueTimers();
    HttpReply reply;
    try {
        Transact([&] { reply = Route(request); }, "");
    } catch (const Refusal& refusal) {
        reply = ReplyTo(request, refusal);
    } catch (const FormatError& error) {
        reply = ReplyTo(request, Refusal::BadRequest(error.what()));
    } catch (const std::exception& error) {
        reply = ReplyTo(request, Refusal(Refusal::InternalErrorCode, error.what()));
    }
    respond(std::move(reply));
    RunAfterCommit();
}

HttpReply Backend::ReplyTo(const HttpRequest& request, const Refusal& refusal) {
    if (refusal.Code == Refusal::InternalErrorCode)
        Log(LogType::Error, request, refusal.what());
    else if (refusal.Code == Refusal::BadRequestCode || refusal.Code == Refusal::NoRouteCode)
        Log(LogType::Warning, request, refusal.what());

    Call call(*this, request, {}, nullptr);
    static_cast<ResourceList&>(call) = refusal.Resources;
    // A reason may quote the request, whose path or query need not be UTF-8; the answer must stay JSON.
    call.Answer({{"result", false},
                 {"code", refusal.Code},
                 {"reason", Unicode::FromCodePoints(Unicode::ToCodePoints(refusal.what()))},
                 {"extra", refusal.Extra},
                 {"hash", ++_refusalCount}});
    HttpReply reply = call.Reply();
    if (refusal.Code == static_cast<int>(SessionExpired))
        reply.Status = UnauthorizedStatus;
    return reply;
}

HttpReply Backend::Route(const HttpRequest& request) {
    const Routes::Route* route = _routes.Find(request);
    if (!route)
        throw Refusal(Refusal::NoRouteCode, "The sandbox has no such route.");
    Account* account = AccountOf(request);
    if (!account && route->Audience == Access::SignedIn)
        throw Refusal(SessionExpired);
    // What anyone may send costs no more than the client's own requests.
    if (route->Audience == Access::Public && request.Body.size() > LargestPublicBody)
        throw Refusal::BadRequest(fmt::format("The body is longer than {} bytes.", LargestPublicBody));
    // The client percent-encodes UTF-8 text, as the body must be; other bytes would be quoted back in answers.
    if (!IsUtf8(Encoding::PercentDecode(request.Target)))
        throw Refusal::BadRequest("The path or the query is not UTF-8.");

    _rule = route->Name;
    Call call(*this, request, route->Pattern.Match(request.Path()).value(), account);
    route->Handle(call);
    return call.Reply();
}

Account* Backend::AccountOf(const HttpRequest& request) {
    const std::string prefix = fmt::format("{} ", TokenType);
    const std::string header = request.Headers.ValueOr("authorization");
    return header.starts_with(prefix) ? _accounts.FindByToken(header.substr(prefix.size())) : nullptr;
}

void Backend::Transact(const Work& work, std::string rule) {
    _rule = std::move(rule);
    try {
        work();
        _accounts.Commit([this](Account& account) { _routes.Commit(*this, account, _rule); });
    } catch (...) {
        _accounts.Rollback();
        _afterCommit.clear();
        throw;
    }
}

void Backend::RunAfterCommit() {
    for (const auto& effect : std::exchange(_afterCommit, {}))
        effect();
}

void Backend::RunDueTimers() {
    while (!_timers.empty() && _timers.begin()->first <= Now()) {
        const auto timer = _timers.extract(_timers.begin());
        Console::Guarded([&] { Transact(timer.mapped().Run, timer.mapped().Rule); });
        RunAfterCommit();
    }
}

} // namespace VEXO::Sandbox
