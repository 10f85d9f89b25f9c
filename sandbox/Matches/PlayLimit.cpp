#include "sandbox/Matches/PlayLimit.h"

#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Static/Tables.h"

namespace VEXO::Sandbox::PlayLimit {

namespace {

constexpr int DailyAllowance = 100;

/// The account's record, with today's allowance and count.
Server::Account& Renewed(Backend& host, Account& account) {
    Server::Account& record = account.Edit<Profile>().Record;
    const DateTime now = host.Now();
    if (!record.Playlimit || now >= record.Playlimit->ResetAt) {
        record.Playlimit = RefOf(Server::RawAccount_Playlimit{now.Date().AddDays(1), DailyAllowance});
        record.ManagerMode = RefOf(Server::Account_ManagerMode{RefOf(Server::Account_Mobile{0, now})});
    }
    return record;
}

void SendResetTimes(Call& call) {
    const auto& rules = *Tables::Rows().Staticmobilemanagermode;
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
    if (Renewed(host, account).Playlimit->Count <= 0)
        throw Refusal::BadRequest("Today's matches have all been played.");
}

void CountMatch(Backend& host, Account& account) {
    Server::Account& record = Renewed(host, account);
    --record.Playlimit->Count;
    Server::Account_Mobile& played = *record.ManagerMode->Mobile;
    played = {played.PlayCount.value_or(0) + 1, host.Now()};
}

} // namespace VEXO::Sandbox::PlayLimit
