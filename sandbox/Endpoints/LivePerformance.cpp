#include "sandbox/Endpoints/LivePerformance.h"

#include "Engine/Base/Strings.h"
#include "Server/PlayerRecords.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <mutex>
#include <unordered_map>

namespace VEXO::Sandbox {

namespace {

constexpr TimeSpan Week = TimeSpan::FromDays(7);
constexpr std::string_view TablePrefix = "CLIENT_";
/// Form is only followed for the better players of the current season.
constexpr int LowestFollowedRating = 74;
constexpr int HighestForm = 3;

/// A week's version is its number since 1970.
std::int64_t WeekOf(DateTime date) {
    return (date - DateTime::UnixEpoch()).Ticks() / Week.Ticks();
}

std::int64_t FormOf(const World::Card& card, std::int64_t week) {
    Random luck(World::Seed ^ static_cast<std::uint64_t>(week << 32 | card.Spid));
    return luck.Range(-1, HighestForm + 1);
}

bool IsFollowed(const World::Card& card) {
    return card.Overall >= LowestFollowedRating && card.ClassId() == World::CurrentSeasonClassId;
}

/// Each card's form in the week and its change since the week before, by spid.
Json MakeTable(std::int64_t week) {
    OrderedMap<std::string, std::vector<std::int64_t>> table;
    for (const World::Card* card : World::CardsRated(LowestFollowedRating, 200, World::CurrentSeasonClassId)) {
        const auto form = FormOf(*card, week);
        table[std::to_string(card->Spid)] = {form, form - FormOf(*card, week - 1)};
    }
    Json json = ToJson(table);
    json.Freeze();
    return json;
}

/// A week's table follows from the world and the week alone, and every login asks for the current one: it is made
/// once, shared by the sandboxes of the process, and copied for nothing.
Json TableOf(std::int64_t week) {
    static std::mutex mutex;
    static std::int64_t madeFor = 0;
    static Json made;
    const std::scoped_lock lock(mutex);
    if (madeFor != week) {
        made = MakeTable(week);
        madeFor = week;
    }
    return made;
}

DateTime EndOf(std::int64_t week) {
    return DateTime::UnixEpoch() + Week * static_cast<double>(week + 1);
}

/// The week up to whose end each account has been promised a notice of the next one.
struct NoticesDue {
    std::unordered_map<std::string, std::int64_t> WeekByAccount;
};

/// A client that stays signed in across the end of the week is told that a new version is out, as it is asked for
/// its week again only at its next sign-in otherwise. One notice for each account and week, however often it asks.
void NoticeAtTheEndOf(Call& call, std::int64_t week) {
    if (!call.IsSignedIn())
        return;
    auto& due = call.Host.Service<NoticesDue>().WeekByAccount;
    const auto [promised, isNew] = due.try_emplace(call.Me().Id(), week);
    if (!isNew && promised->second >= week)
        return;
    promised->second = week;
    Backend& host = call.Host;
    host.After(EndOf(week) - host.Now(), [&host, accountId = call.Me().Id(), week] {
        ResourceList notice;
        notice.Send(Server::ResourceEnums::CheckLPVersion,
                    Server::CheckLPVersion{.Needlpupdate = true, .Ver = std::to_string(week + 1)});
        host.Push(accountId, notice);
    });
}

void SendVersion(Call& call) {
    const auto week = WeekOf(call.Host.Now());
    call.Send(Server::ResourceEnums::LivePerformanceVersionClient,
              Server::LivePerformanceVersionClient{std::to_string(week), EndOf(week)});
    NoticeAtTheEndOf(call, week);
}

void SendTable(Call& call) {
    const std::string& name = call.Param("table");
    const auto week = name.starts_with(TablePrefix) ? Strings::TryParseInt(name.substr(TablePrefix.size())) : 0;
    if (week < 1 || week > WeekOf(call.Host.Now()))
        throw Refusal::BadRequest("There is no such week.");

    call.Send(Server::ResourceEnums::StaticLIVE_PERFORMANCE, TableOf(*week));
}

const Feature feature([](Routes& routes) {
    routes.Get("/liveperformance/version", SendVersion, Access::Public);
    routes.Get("/static/LIVE_PERFORMANCE/{table}", SendTable, Access::Public);
});

} // namespace

std::string LivePerformance::CurrentVersion(Backend& host) {
    return std::to_string(WeekOf(host.Now()));
}

std::int64_t LivePerformance::FormThisWeek(Backend& host, const World::Card& card) {
    return IsFollowed(card) ? FormOf(card, WeekOf(host.Now())) : 0;
}

std::int64_t LivePerformance::FormChangeThisWeek(Backend& host, const World::Card& card) {
    const std::int64_t week = WeekOf(host.Now());
    return IsFollowed(card) ? FormOf(card, week) - FormOf(card, week - 1) : 0;
}

} // namespace VEXO::Sandbox
