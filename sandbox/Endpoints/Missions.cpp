// Daily missions. Each pays its points as VC and adds them to a weekly gauge, whose rewards go to the inbox.

#include "sandbox/Endpoints/Missions.h"

#include "Server/MissionRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"

namespace VEXO::Sandbox {
namespace {

using Items::Codes;

using Missions::ResetHour;
// Together with `ResetHour` this sets the start of a gauge week: Monday at 05:00 UTC.
constexpr auto ResetDay = DayOfWeek::Monday;

enum class Deed { SignIn, Match, Win, Goal, ShotOnTarget, CleanSheet };

/// The client has each one's description under its code.
struct DailyMission {
    // Also the key of the mission's count in the saved progress, as text, so changing a code drops
    // what accounts have counted under the old one.
    std::int64_t Code;
    Deed Counts;
    std::int64_t Target;
    std::int64_t Points;
    // Only passed on to the client by `ListMissions`; `Count` treats a deed alike on every
    // platform.
    std::vector<std::string> Platforms{"mobile", "pc"};
};

// Several missions may count the same deed: one match moves both code 2 and code 3. A full day is
// worth 100 points.
const DailyMission DailyMissions[] = {
    {1, Deed::SignIn, 1, 15, {"mobile"}},
    {2, Deed::Match, 1, 10, {"mobile"}},
    {3, Deed::Match, 3, 20},
    {4, Deed::Win, 1, 15},
    {5, Deed::Goal, 4, 15},
    {6, Deed::ShotOnTarget, 12, 10},
    {7, Deed::CleanSheet, 1, 15},
};

struct GaugeStep {
    std::int64_t Points;
    std::int64_t ItemCode;
    std::int64_t Amount;
};

// `Points` is a running total for the week, not a price: reaching a step takes nothing off the
// gauge.
constexpr GaugeStep GaugeSteps[] = {
    {10, Codes::BronzeBpCard, 1}, {60, Codes::BronzePlayerPack, 3}, {150, Codes::CoachingPointCard, 2},
    {280, Codes::GoldBpCard, 1},  {450, Codes::GoldPlayerPack, 1},
};

struct Progress {
    static constexpr auto PartName = "missions";
    DateTime DayStart;
    /// By mission code.
    OrderedMap<std::string, std::int64_t> Counts;
    DateTime WeekStart;
    std::int64_t Points = 0;
    /// What the gauge showed last.
    std::int64_t ShownPoints = 0;
    static const Schema& Keys();
};
VEXO_RECORD(Progress, Key("dayStart", &Progress::DayStart), Key("counts", &Progress::Counts),
            Key("weekStart", &Progress::WeekStart), Key("points", &Progress::Points),
            Key("shownPoints", &Progress::ShownPoints))

/// The progress as it stands now, without changing the account: a new week starts from nothing, and a new day from
/// no deeds.
Progress ProgressNow(const Backend& host, const Account& account) {
    // Shifting back by the reset hour before cutting to the date puts the early hours into the day
    // before: Tuesday 03:00 becomes Monday 22:00, then Monday 00:00, and so a day that began on
    // Monday at 05:00.
    const DateTime dayStart = host.Now().AddHours(-ResetHour).Date().AddHours(ResetHour);
    // Adding 7 keeps the remainder from going negative for a weekday numbered below `ResetDay`: a
    // difference of -1 becomes 6 days into the week.
    const int daysIntoWeek = (static_cast<int>(dayStart.DayOfWeek()) - static_cast<int>(ResetDay) + 7) % 7;
    const DateTime weekStart = dayStart.AddDays(-daysIntoWeek);

    Progress progress = account.Read<Progress>();
    // This also empties the counts and the shown points, so both gauge values restart from 0
    // together.
    if (progress.WeekStart != weekStart)
        progress = {.WeekStart = weekStart};
    // Stores the new day and compares the old one in a single step; within the same day the counts
    // stay.
    if (std::exchange(progress.DayStart, dayStart) != dayStart)
        progress.Counts.clear();
    return progress;
}

/// The same, to be changed.
Progress& CurrentProgress(Backend& host, Account& account) {
    Progress now = ProgressNow(host, account);
    return account.Edit<Progress>() = std::move(now);
}

void Pay(Backend& host, Account& account, std::int64_t points) {
    account.Edit<Profile>().Record.Currency->Vellcash += points;

    auto& total = CurrentProgress(host, account).Points;
    // A step pays when the total passes or lands on it. From 50, 10 points reach 60 and pay that
    // step; the next payment starts at 60, which is no longer below it, so the step pays once a
    // week.
    for (const GaugeStep& step : GaugeSteps) {
        if (total < step.Points && step.Points <= total + points)
            Items::SendToInbox(host, account, step.ItemCode, step.Amount, Game::AcquisitionPathFilter::Mission);
    }
    // Added only after the loop, which needs the total from before this payment.
    total += points;
}

void Count(Backend& host, Account& account, Deed deed, std::int64_t times) {
    for (const DailyMission& mission : DailyMissions) {
        // Fetched anew for each mission, because `Pay` goes through `CurrentProgress`, which
        // assigns the whole record again.
        auto& count = CurrentProgress(host, account).Counts[std::to_string(mission.Code)];
        // A mission already at its target is skipped, which is what keeps it from paying twice in
        // a day.
        if (mission.Counts != deed || count == mission.Target)
            continue;
        // Capped, so the test for equality below can't be jumped over: 3 goals counted and 2 more
        // give 4, not 5, and the mission pays.
        count = std::min(count + times, mission.Target);
        if (count == mission.Target)
            Pay(host, account, mission.Points);
    }
}

std::vector<Server::Mission> ListMissions(const Progress& progress) {
    std::vector<Server::Mission> missions;
    for (const DailyMission& mission : DailyMissions) {
        // A mission with no entry in the counts yet is listed all the same, with the default
        // count.
        missions.push_back({.StartDate = progress.DayStart,
                            .EndDate = progress.DayStart.AddDays(1),
                            .Code = mission.Code,
                            .MaxCount = mission.Target,
                            .Point = mission.Points,
                            .Opts = RefOf(Server::MissionList_Opts{mission.Platforms}),
                            .Count = progress.Counts.ValueOr(std::to_string(mission.Code))});
    }
    return missions;
}

Server::MissionGauges DescribeGauge(const Progress& progress) {
    constexpr int daily = 0;
    constexpr int weekly = 1;
    // The client gets the total it was last shown beside the present one, so it can fill the gauge
    // from the first to the second.
    Server::MissionGauges gauge{.StartDate = progress.WeekStart,
                                .EndDate = progress.WeekStart.AddDays(7),
                                .MissionResetTime = progress.DayStart.ToString("HHmm"),
                                .MissionResetDay = static_cast<int>(ResetDay),
                                .MissionResetDate = 1,
                                .GaugeResetInterval = weekly,
                                .MissionResetInterval = daily,
                                .MyPoint = progress.Points,
                                .PreviousPoint = progress.ShownPoints};
    for (const GaugeStep& step : GaugeSteps) {
        const auto item = RefOf(Server::StaticRewardItem{.Itemcode = step.ItemCode, .Count = step.Amount});
        gauge.Rewards.push_back(
            RefOf(Server::MissionGaugesReward{step.Points, RefOf(Server::MissionGaugesReward_Rewarddata{{item}})}));
    }
    return gauge;
}

/// Only shows, and pays nothing: a look whose answer is lost is not asked for again, and what it paid would stay
/// unknown to the client. It keeps only what the gauge has shown, which the next look fills it from.
void GetMissions(Call& call) {
    // A copy, so the answer still carries the old shown points when the account's are raised
    // below.
    const Progress progress = ProgressNow(call.Host, call.Me());
    SendProfile(call, call.Me());
    call.Send(Server::ResourceEnums::Missions, ListMissions(progress));
    call.Send(Server::ResourceEnums::MissionGauges, DescribeGauge(progress));
    // With 25 shown and 40 earned, this look sends both and saves 40; a second look finds them
    // equal and leaves the account unedited.
    if (progress.ShownPoints != progress.Points)
        CurrentProgress(call.Host, call.Me()).ShownPoints = progress.Points;
}

// Counts towards the day on which the result is claimed, whatever the time of entry. A match that
// the opponent gave up counts in full: its score is at least 3 to 0, which makes it a win and a
// clean sheet.
void CountMatch(Call& call, const Matches::Outcome& outcome) {
    if (outcome.IsAbandoned)
        return;
    Account& account = call.Me();
    Count(call.Host, account, Deed::Match, 1);
    Count(call.Host, account, Deed::Win, outcome.IsWin() ? 1 : 0);
    Count(call.Host, account, Deed::Goal, outcome.Result.Mygoals);
    Count(call.Host, account, Deed::ShotOnTarget, outcome.Facts.Shotsongoal);
    Count(call.Host, account, Deed::CleanSheet, outcome.Result.Opponentgoals == 0 ? 1 : 0);
}

const Matches::Listener listener({.OnFinished = CountMatch});
const Feature feature([](Routes& routes) { routes.Get("/mission", GetMissions); });

} // namespace

void Missions::CountSignIn(Backend& host, Account& account) {
    // The sign-in mission's target is 1, so further sign-ins on the same day change nothing.
    Count(host, account, Deed::SignIn, 1);
}

} // namespace VEXO::Sandbox
