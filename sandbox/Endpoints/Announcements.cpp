#include "Server/AccountRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Missions.h"
#include "sandbox/Server/Backend.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

namespace VEXO::Sandbox {

namespace {

/// Long enough for the client to have opened its push channel and its hub, where such notices show.
constexpr TimeSpan NoticeDelay = 20_s;

/// The notice's day starts as the missions' does.
std::string DayNotice() {
    return fmt::format("Today's missions are up. New ones come every day at {:02}:00 UTC.", Missions::ResetHour);
}

/// The notice day that each account was last told about.
struct NoticesSent {
    std::unordered_map<std::string, DateTime> DayByAccount;
};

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
    host.After(NoticeDelay, [&host, accountId = call.Me().Id(), day] {
        const std::vector notices{Server::CommonNotification{.Id = "day-" + day.ToString("yyyyMMdd"),
                                                             .Accountid = accountId,
                                                             .Message = DayNotice(),
                                                             .CreatedAt = host.Now()}};
        host.Push(accountId, ResourceList().Send(Server::ResourceEnums::SystemNotifications, notices));
    });
}

const Feature feature([](Routes& routes) { routes.OnGetAccount(Stage::Rest, AnnounceTheDay); });

} // namespace

} // namespace VEXO::Sandbox
