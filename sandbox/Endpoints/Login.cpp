/*
 * Signs users in by their platform token, guards accounts with a four-digit PIN and holds logins
 * in a queue when one is set. A login passes the PIN first, then either gets the account's token
 * at once or a ticket in `LoginGate` with a waiting token. The client polls with that token and
 * trades it, together with the refresh token, for the real one when nobody is ahead. Every PIN
 * check goes through `CheckPin`, which keeps the failure count and the lock, and which has already
 * answered the call when it returns false.
 */
#include "sandbox/Endpoints/Login.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"
#include "Engine/Json/Record.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Events.h"
#include "sandbox/Endpoints/Missions.h"
#include "sandbox/Endpoints/Platform.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Secrets.h"

#include <fmt/format.h>

namespace VEXO::Sandbox {
namespace {

using Server::ErrorCodeGameServer;
using Server::SecondPassStatus;

constexpr std::size_t PinLength = 4;
constexpr int MaxPinFailures = 5;
constexpr TimeSpan PinLockTime = TimeSpan::FromMinutes(10);

/// Accounts saved before second passwords were hashed slowly hold SHA-256 of the account id and the secret, in
/// hexadecimal. Such a digest is still accepted, and replaced on the first right entry.
bool IsDigestOf(const std::string& digest, const Account& account, const std::string& secret) {
    return Secrets::Matches(digest, secret) ||
           Secrets::AreSame(digest, Encoding::ToHex(Encoding::Sha256(account.Id() + secret)));
}

Account& AccountOfPlatformToken(Call& call, const std::string& token) {
    return call.Host.FindOrCreateAccount(Platform::OwnerOf(call.Host, token));
}

/// The platform's token of a login: the maker's platform names it as such, the partner's edition as its open key.
template <class Request>
std::string PlatformTokenOf(const Request& request) {
    // When a request carries both, `ZeToken` wins and the open key is not looked at.
    return request.ZeToken ? *request.ZeToken : request.Openkey.value_or("");
}

// Without a digest there is no PIN, and the gate's setting decides whether the client is told to
// create one. A `LockedUntil` that was never set compares as earlier than any time, so such a PIN
// counts as `Exist`, and so does one whose lock has run out.
SecondPassStatus PinStatusOf(Backend& host, const Account& account) {
    const auto& pin = account.Read<SecondPassword>();
    if (pin.Digest.empty())
        return host.Service<LoginGate>().RequiresSecondPassword ? SecondPassStatus::Init : SecondPassStatus::Disabled;
    return pin.LockedUntil > host.Now() ? SecondPassStatus::Blocked : SecondPassStatus::Exist;
}

/// Counts a wrong entry, and then answers with a failure that keeps the count. It has no reason, which would sign the
/// user out.
bool CheckPin(Call& call, Account& account, const std::string& entry) {
    auto& pin = account.Edit<SecondPassword>();
    // The entry is compared only while the PIN is open to tries. During a lock even the right PIN
    // fails, without raising the count, and an account without a PIN fails as well.
    if (PinStatusOf(call.Host, account) == SecondPassStatus::Exist) {
        if (IsDigestOf(pin.Digest, account, entry)) {
            pin.FailCount = 0;
            // The plain PIN is at hand only now, so this is the moment at which an older digest
            // can be replaced.
            if (!Secrets::IsCurrent(pin.Digest))
                pin.Digest = Secrets::Hash(entry);
            return true;
        }
        // Only a right entry clears the count; the end of a lock does not. After a lock the next
        // wrong entry is the sixth, still at or above five, and locks the PIN for another ten
        // minutes.
        if (++pin.FailCount >= MaxPinFailures)
            pin.LockedUntil = call.Host.Now() + PinLockTime;
    }
    // The status is worked out after the count was raised, so the fifth wrong entry is already
    // reported as `Blocked`.
    call.Answer({{"result", false},
                 {"code", static_cast<int>(ErrorCodeGameServer::INVALID_SECONDPASS)},
                 {"status", static_cast<int>(PinStatusOf(call.Host, account))},
                 {"fail", pin.FailCount}});
    return false;
}

void SetSecurityQuestion(Account& account, const std::string& question, const std::string& answer) {
    auto& pin = account.Edit<SecondPassword>();
    pin.Question = question;
    pin.AnswerDigest = Secrets::Hash(answer);
}

void VerifyPin(Call& call) {
    const auto request = call.Body<Server::SecondPassVerifyRequest>();
    CheckPin(call, AccountOfPlatformToken(call, request.PubToken), request.SecondPass);
}

void CreatePin(Call& call) {
    const auto request = call.Body<Server::SecondPassCreateWithPersonalInfoRequest>();
    Account& account = AccountOfPlatformToken(call, request.PubToken);
    // The route needs no access token, so it must not replace a PIN that exists; that takes
    // `ChangePin` and the old PIN.
    if (!account.Read<SecondPassword>().Digest.empty())
        throw Refusal(ErrorCodeGameServer::SECONDPASS_ALREADY_SETTING);
    SetSecondPassword(account, request.SecondPass);
    if (!request.Question.empty())
        SetSecurityQuestion(account, request.Question, request.Answer);
}

void ConfirmPin(Call& call) {
    CheckPin(call, call.Me(), call.Body<Server::SecondPassConfirmRequest>().SecondPass);
}

void ChangePin(Call& call) {
    const auto request = call.Body<Server::SecondPassChangeRequest>();
    // `CheckPin` also fails when no PIN is set, so this route cannot make a first one.
    if (CheckPin(call, call.Me(), request.OldSecondPass))
        SetSecondPassword(call.Me(), request.NewSecondPass);
}

void ChangeSecurityQuestion(Call& call) {
    const auto request = call.Body<Server::SecondPassChangePersonalRequest>();
    SetSecurityQuestion(call.Me(), request.Question, request.Answer);
}

void CheckLogin(Call& call) {
    const Account& account = AccountOfPlatformToken(call, PlatformTokenOf(call.Body<Server::LoginCheckRequest>()));
    call.Answer({{"status", static_cast<int>(PinStatusOf(call.Host, account))},
                 {"duplication", call.Host.Channel().IsConnected(account.Id())},
                 {"owner", account.Owner()},
                 {"fail", account.Read<SecondPassword>().FailCount}});
}

void AnswerWithToken(Call& call, Account& account) {
    call.Answer({{"token_type", Backend::TokenType}, {"access_token", account.IssueToken()}});
}

void LogIn(Call& call) {
    const auto request = call.Body<Server::LoginRequest>();
    Account& account = AccountOfPlatformToken(call, PlatformTokenOf(request));
    // A login that leaves the PIN out is checked with an empty entry and so counts as a wrong one.
    // `CheckPin` has answered by then, hence the bare return.
    if (!account.Read<SecondPassword>().Digest.empty() && !CheckPin(call, account, request.Secondpass.value_or("")))
        return;

    // Ends the account's open connection only once the PIN has passed, so a failed login leaves a
    // running session alone.
    call.Host.Channel().Disconnect(account.Id());
    Missions::CountSignIn(call.Host, account);
    Events::CountSignIn(call.Host, account);
    if (auto& gate = call.Host.Service<LoginGate>(); gate.QueueLength > 0) {
        const std::string waitingToken = NewSecret();
        // One ticket per account: a second login overwrites the first, which starts the wait again
        // and makes the earlier waiting token unknown.
        const auto& ticket = gate.Tickets[account.Id()] = {call.Host.Now(), call.Host.NewId(), DigestOf(waitingToken)};
        call.Answer({{"token_type", Backend::TokenType},
                     {"access_token", waitingToken},
                     {"waiting", true},
                     {"refresh_token", ticket.RefreshToken}});
        return;
    }
    AnswerWithToken(call, account);
}

/// The account and ticket of the waiting token that came with the request.
std::pair<const std::string, LoginGate::Ticket>& TicketOf(Call& call) {
    const std::string prefix = fmt::format("{} ", Backend::TokenType);
    const std::string header = call.Request.Headers.ValueOr("authorization");
    if (header.starts_with(prefix)) {
        const std::string digest = DigestOf(header.substr(prefix.size()));
        for (auto& entry : call.Host.Service<LoginGate>().Tickets) {
            if (Secrets::AreSame(entry.second.WaitingTokenDigest, digest))
                return entry;
        }
    }
    throw Refusal::BadRequest("NOT_IN_QUEUE");
}

int UsersAhead(Backend& host, const LoginGate::Ticket& ticket) {
    // Time since the ticket was issued stands for the users let in: with a queue of 50, a ticket 3
    // seconds old has 50 - 3 * 10 = 20 ahead, and from 5 seconds on none. A fraction of a user is
    // dropped, so 0.5 left already admits.
    const double admitted = (host.Now() - ticket.IssuedAt).TotalSeconds() * LoginGate::AdmissionRate;
    return static_cast<int>(std::max(host.Service<LoginGate>().QueueLength - admitted, 0.0));
}

void ReportQueue(Call& call) {
    const int usersAhead = UsersAhead(call.Host, TicketOf(call).second);
    call.Answer({{"waiting", usersAhead > 0}, {"remain", usersAhead}});
}

void Admit(Call& call) {
    // A copy of the entry, not a reference: the ticket is erased below, and the account id is
    // still needed after that. The erasure also makes a ticket good for one admission.
    const auto [accountId, ticket] = TicketOf(call);
    if (UsersAhead(call.Host, ticket) > 0 ||
        call.Body<Server::RefreshTokenRequest>().RefreshToken != ticket.RefreshToken)
        throw Refusal::BadRequest("NOT_ADMITTED");
    call.Host.Service<LoginGate>().Tickets.erase(accountId);
    AnswerWithToken(call, call.Host.Accounts().At(accountId));
}

const Feature feature([](Routes& routes) {
    routes.Post("/m/login/check", CheckLogin, Access::Public);
    routes.Post("/m/login", LogIn, Access::Public);
    routes.Get("/login/waiting", ReportQueue, Access::Public);
    routes.Post("/m/token/refresh", Admit, Access::Public);
    routes.Post("/logout", [](Call& call) { call.Me().RevokeTokens(); });

    routes.Post("/m/secondpass/verify", VerifyPin, Access::Public);
    routes.Post("/m/secondpass", CreatePin, Access::Public);
    routes.Post("/m/secondpass/confirm", ConfirmPin);
    routes.Put("/m/secondpass", ChangePin);
    routes.Post("/m/secondpass/qna", ChangeSecurityQuestion);
});

} // namespace

VEXO_RECORD(SecondPassword, Key("digest", &SecondPassword::Digest), Key("failCount", &SecondPassword::FailCount),
            Key("lockedUntil", &SecondPassword::LockedUntil), Key("question", &SecondPassword::Question),
            Key("answerDigest", &SecondPassword::AnswerDigest))

void SetSecondPassword(Account& account, const std::string& pin) {
    if (pin.size() != PinLength || !Strings::IsDigits(pin))
        throw Refusal(ErrorCodeGameServer::INVALID_SECONDPASS);
    account.Edit<SecondPassword>().Digest = Secrets::Hash(pin);
}

} // namespace VEXO::Sandbox
