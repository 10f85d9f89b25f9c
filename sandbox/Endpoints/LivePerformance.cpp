#include "sandbox/Endpoints/LivePerformance.h"

#include "Engine/Base/Strings.h"
#include "Server/PlayerRecords.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

#include <mutex>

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

void SendVersion(Call& call) {
    const auto week = WeekOf(call.Host.Now());
    const DateTime end = DateTime::UnixEpoch() + Week * static_cast<double>(week + 1);
    call.Send(Server::ResourceEnums::LivePerformanceVersionClient,
              Server::LivePerformanceVersionClient{std::to_string(week), end});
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

} // namespace VEXO::Sandbox
