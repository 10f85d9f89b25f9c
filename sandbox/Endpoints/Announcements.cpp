#include "Server/AccountRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Missions.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Backend.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

namespace VEXO::Sandbox {

namespace {

/// Long enough for the client to have opened its push channel and its hub, where such notices show.
constexpr TimeSpan NoticeDelay = 20_s;
/// How often a newcomer's club is looked for, `NoticeDelay` apart, before the day's notice is given up.
constexpr int FoundingTries = 30;
/// How long after founding a club a newcomer is left to the hub's first guide, over which a notice would go unseen.
constexpr TimeSpan NewcomerGrace = 1_min;

/// The notice's day starts as the missions' does.
std::string DayNotice() {
    return fmt::format("Today's missions are up. New ones come every day at {:02}:00 UTC.", Missions::ResetHour);
}

/// The notice day that each account was last told about, for this run of the sandbox only.
struct NoticesSent {
    std::unordered_map<std::string, DateTime> DayByAccount;
};

void PushTheDaysNotice(Backend& host, const std::string& accountId, DateTime day) {
    const std::vector notices{Server::CommonNotification{.Id = "day-" + day.ToString("yyyyMMdd"),
                                                         .Accountid = accountId,
                                                         .Message = DayNotice(),
                                                         .CreatedAt = host.Now()}};
    host.Push(accountId, ResourceList().Send(Server::ResourceEnums::SystemNotifications, notices));
}

/// Pushes the day's notice once the account has its club. A newcomer, who is still founding it, hears the notice a
/// while after the founding, once past the hub's first guide, and one who takes longer than the tries allow hears the
/// next day's.
void TellOnceFounded(Backend& host, const std::string& accountId, DateTime day, bool isNewcomer, int triesLeft) {
    host.After(NoticeDelay, [&host, accountId, day, isNewcomer, triesLeft] {
        const Account* account = host.Accounts().Find(accountId);
        if (!account)
            return;
        if (Teams::HasClub(*account)) {
            if (!isNewcomer)
                PushTheDaysNotice(host, accountId, day);
            else
                host.After(NewcomerGrace, [&host, accountId, day] { PushTheDaysNotice(host, accountId, day); });
        } else if (triesLeft > 1) {
            TellOnceFounded(host, accountId, day, isNewcomer, triesLeft - 1);
        }
    });
}

/// Each player hears the day's notice once, a little after their first sign-in of the day. A client that is not on
/// its push channel then misses it, as it would any other push.
void AnnounceTheDay(Call& call) {
    Backend& host = call.Host;
    if (!host.MakesAnnouncements())
        return;
    const DateTime day = host.Now().AddHours(-Missions::ResetHour).Date();
    auto& sent = host.Service<NoticesSent>().DayByAccount;
    const auto [told, isNew] = sent.try_emplace(call.Me().Id(), day);
    if (!isNew && told->second == day)
        return;
    told->second = day;
    TellOnceFounded(host, call.Me().Id(), day, !Teams::HasClub(call.Me()), FoundingTries);
}

const Feature feature([](Routes& routes) { routes.OnGetAccount(Stage::Rest, AnnounceTheDay); });

} // namespace

} // namespace VEXO::Sandbox
