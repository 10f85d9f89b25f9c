#include "sandbox/Matches/PlayLimit.h"

#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox::PlayLimit {

namespace {

constexpr auto RulesTable = "MOBILEMANAGERMODE";
constexpr std::int64_t Unlimited = -1;
/// A client whose count is out of date asks for one more match than the period allows; it is told in its own words,
/// the text that it shows when it knows.
constexpr auto PlayedOutReason = "AUTOPLAY_MESSAGE_DES_1";

Server::StaticMOBILEMANAGERMODE Rules(Backend& host) {
    return FromJson<Server::StaticMOBILEMANAGERMODE>(Tables::Served(host, RulesTable));
}

/// The latest refill that is not after `now`.
DateTime PeriodStart(DateTime now, const std::vector<std::int64_t>& hours) {
    DateTime start = now.Date().AddDays(-1).AddHours(std::ranges::max(hours));
    for (const std::int64_t hour : hours) {
        if (const DateTime today = now.Date().AddHours(hour); today <= now)
            start = std::max(start, today);
    }
    return start;
}

/// The account's record, with the current period's allowance and count.
Server::Account& Renewed(Backend& host, Account& account) {
    Server::Account& record = account.Edit<Profile>().Record;
    const auto rules = Rules(host);
    const DateTime now = host.Now();
    const DateTime start = PeriodStart(now, rules.Refreshtime);
    const auto shown = record.ManagerMode && record.ManagerMode->Mobile ? record.ManagerMode->Mobile->PlayCount
                                                                        : std::optional<std::int64_t>();
    auto& limit = record.Playlimit;
    if (limit && limit->ResetAt > now) {
        // An older sandbox kept the next refill here, and the matches played beside it; its count is still today's.
        limit->ResetAt = start;
    } else if (!limit || limit->ResetAt < start) {
        limit = RefOf(Server::RawAccount_Playlimit{start, rules.Playcount->Value});
    }
    if (shown != limit->Count)
        record.ManagerMode = RefOf(Server::Account_ManagerMode{RefOf(Server::Account_Mobile{limit->Count, now})});
    return record;
}

void SendResetTimes(Call& call) {
    const auto rules = Rules(call.Host);
    call.Answer({{"play_count", rules.Playcount->Value}, {"reset_time", rules.Refreshtime}});
}

void SendPlayCount(Call& call) {
    Renewed(call.Host, call.Me());
    SendProfile(call, call.Me());
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, Renewed);
    routes.Get("/match/managermode/time/limit", [](Call& call) { call.Answer({{"data", Json::Array()}}); });
    routes.Get("/match/managermode/time/reset", SendResetTimes);
    routes.Get("/match/managermode/count", SendPlayCount);
});

} // namespace

void Check(Backend& host, Account& account) {
    if (Rules(host).Playcount->Value == Unlimited || Renewed(host, account).Playlimit->Count > 0)
        return;
    // The client takes the count that comes with the refusal, and offers no match until the refill.
    Refusal refusal(0, PlayedOutReason);
    SendProfile(refusal.Resources, account);
    throw refusal;
}

void CountMatch(Backend& host, Account& account, DateTime entered) {
    if (Rules(host).Playcount->Value == Unlimited)
        return;
    Server::Account& record = Renewed(host, account);
    // It was one of the plays of a period that a refill has closed since: the new period's are whole.
    if (entered < record.Playlimit->ResetAt)
        return;
    const std::int64_t left = --record.Playlimit->Count;
    *record.ManagerMode->Mobile = {left, host.Now()};
}

void SetAllowance(Backend& host, std::int64_t allowance) {
    Json rules = Tables::Served(host, RulesTable);
    rules["playcount"] = Json{{"value", allowance}};
    Tables::ServeOwn(host, RulesTable, std::move(rules));
}

} // namespace VEXO::Sandbox::PlayLimit
