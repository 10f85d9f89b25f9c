// A fixed programme of events that starts afresh every four weeks from the day on which the account was made.
// There is nothing to claim: a step's items go to the inbox the moment it is reached. The login events count the
// day's first sign-in; a look at the events only shows them.

#include "sandbox/Endpoints/Events.h"

#include "Game/ConstantData/EventEnums.h"
#include "Server/EventRecords.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Matches.h"
#include "sandbox/Server/Backend.h"

#include <cmath>

namespace VEXO::Sandbox {
namespace {

using namespace Game::EventEnums;
using Items::Codes;

constexpr int CycleDays = 28;
constexpr auto BurningTimeFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";

struct Step {
    std::int64_t Threshold;
    std::int64_t ItemCode;
    std::int64_t Amount = 1;
};

struct Programme {
    std::int64_t Code;
    EventType Type;
    const char* Title;
    std::vector<Step> Steps{};
    std::vector<std::string> Platforms{"mobile", "pc"};
    /// For mobile VIPs, which nobody here is.
    bool IsForVips = false;
};

const std::vector<Programme> Programmes{
    {1, EventType::LoginNormal, "Welcome to the Dugout", {{1, Codes::SilverPlayerPack, 2}}},
    {2,
     EventType::LoginStack,
     "A Week at the Training Ground",
     {{1, Codes::BronzeBpCard},
      {2, Codes::BronzePlayerPack, 2},
      {3, Codes::CoachingPointCard},
      {4, Codes::SilverBpCard},
      {5, Codes::SilverPlayerPack, 2},
      {6, Codes::GoldBpCard},
      {7, Codes::GoldPlayerPack}},
     {"mobile"}},
    {3,
     EventType::MatchCount,
     "Matchday Marathon",
     {{1, Codes::BronzeBpCard, 2}, {3, Codes::SilverPlayerPack}, {6, Codes::GoldBpCard}, {10, Codes::ElitePlayerPack}}},
    {4,
     EventType::DTStack,
     "Time on the Touchline",
     {{10, Codes::CoachingPointCard}, {30, Codes::SilverBpCard, 3}, {60, Codes::SeasonBox}}},
    {5, EventType::CraftBoost, "Upgrade Festival"},
    {6, EventType::MatchWin, "The Winning Habit", {{3, Codes::GoldBpCard}, {8, Codes::EliteBpCard}}, {"pc"}},
    {7, EventType::LoginSignin, "VIP Weekend", {{1, Codes::GoldPlayerPack}, {2, Codes::EliteBpCard}}, {"mobile"}, true},
    {8, EventType::CraftBpProtect, "Safety Net Week"},
};

/// What the BP-protection event takes off the price, for which cards, and how often. A failure cannot lower a card
/// at +1, so the event leaves it out.
constexpr std::int64_t BpProtectionDiscount = 20;
constexpr std::int64_t BpProtectionGradeMin = 2;
constexpr std::int64_t BpProtectionGradeMax = 9;
constexpr std::int64_t BpProtectionUses = 3;

/// What the craft-boost event adds to the chance, for which cards, and how often a day.
constexpr std::int64_t CraftBoostRate = 20;
constexpr std::int64_t CraftBoostGradeMin = 1;
constexpr std::int64_t CraftBoostGradeMax = 5;
/// The craft ratings of the targets that the boost serves, as a craft counts them: the card's own raised by its grade.
constexpr std::int64_t CraftBoostOvrMin = 60;
constexpr std::int64_t CraftBoostOvrMax = 110;
constexpr std::int64_t CraftBoostUses = 3;

struct Progress {
    static constexpr auto PartName = "events";
    DateTime CycleStart;
    DateTime LastLoginDay;
    /// The day whose uses the counts of the daily events are.
    DateTime CountsDay;
    /// By event code.
    OrderedMap<std::string, std::int64_t> Counts;
    static const Schema& Keys();
};
VEXO_RECORD(Progress, Key("cycleStart", &Progress::CycleStart), Key("lastLoginDay", &Progress::LastLoginDay),
            Key("countsDay", &Progress::CountsDay), Key("counts", &Progress::Counts))

/// The progress as it stands now, without changing the account: a new cycle starts from nothing, and a new day with
/// the craft boost's uses all there again.
Progress ProgressNow(DateTime now, const Account& account) {
    const DateTime firstDay = account.CreatedAt().Date();
    const DateTime cycleStart = firstDay.AddDays((now - firstDay).Days() / CycleDays * CycleDays);
    Progress progress = account.Read<Progress>();
    if (progress.CycleStart != cycleStart)
        progress = {.CycleStart = cycleStart};
    if (const DateTime today = now.Date(); progress.CountsDay != today) {
        progress.CountsDay = today;
        for (const Programme& programme : Programmes) {
            if (programme.Type == EventType::CraftBoost)
                progress.Counts[std::to_string(programme.Code)] = 0;
        }
    }
    return progress;
}

/// The same, to be changed.
Progress& CurrentProgress(Backend& host, Account& account) {
    Progress now = ProgressNow(host.Now(), account);
    return account.Edit<Progress>() = std::move(now);
}

Ref<Server::RetentionEvent> Describe(const Programme& programme, DateTime cycleStart, DateTime now) {
    const auto meta = RefOf(Server::RetentionEvent{
        .Code = programme.Code,
        .StartAt = cycleStart,
        .EndAt = cycleStart.AddDays(CycleDays),
        .EventType = static_cast<int>(programme.Type),
        .Title = programme.Title,
        .Status = static_cast<int>(ServerEventStatus::Started),
        .Order = programme.Code,
        .Opts = RefOf(Server::RetentionEvent_Opts{programme.Platforms}),
        .Pc = programme.Platforms == std::vector<std::string>{"pc"},
    });
    for (const Step& step : programme.Steps) {
        const auto item = RefOf(Server::StaticRewardItem{.Itemcode = step.ItemCode, .Count = step.Amount});
        meta->Reward.push_back(
            RefOf(Server::RetentionReward{step.Threshold, RefOf(Server::RetentionReward_Rewarddata{{item}})}));
    }

    if (programme.IsForVips) {
        meta->Vip["201"] = true;
        meta->Weekdays = {6, 0};
    }
    if (programme.Type == EventType::MatchCount) {
        meta->BurningStart = now.Date().AddHours(17).ToString(BurningTimeFormat);
        meta->BurningEnd = now.Date().AddHours(23).ToString(BurningTimeFormat);
    }
    if (programme.Type == EventType::CraftBoost) {
        meta->Refresh = "daily";
        meta->CraftBoost = RefOf(Server::CraftBoost{.GradeMin = CraftBoostGradeMin,
                                                    .GradeMax = CraftBoostGradeMax,
                                                    .OvrMin = CraftBoostOvrMin,
                                                    .OvrMax = CraftBoostOvrMax,
                                                    .BoostRate = CraftBoostRate,
                                                    .LimitCount = CraftBoostUses});
    }
    if (programme.Type == EventType::CraftBpProtect) {
        meta->CraftBpProtection = RefOf(Server::CraftBpProtection{.DiscountRate = BpProtectionDiscount,
                                                                  .GradeMin = BpProtectionGradeMin,
                                                                  .GradeMax = BpProtectionGradeMax,
                                                                  .LimitCount = BpProtectionUses});
    }
    return meta;
}

void SendEvents(Call& call) {
    const Progress progress = ProgressNow(call.Host.Now(), call.Me());
    std::vector<Ref<Server::EventInstance>> events;
    for (const Programme& programme : Programmes) {
        const auto code = std::to_string(programme.Code);
        events.push_back(RefOf(Server::EventInstance{.Id = code,
                                                     .Meta = Describe(programme, progress.CycleStart, call.Host.Now()),
                                                     .Count = progress.Counts.ValueOr(code)}));
    }
    call.Send(Server::ResourceEnums::EventInstances, events);
}

void Advance(Backend& host, Account& account, EventType type, std::int64_t amount) {
    for (const Programme& programme : Programmes) {
        if (programme.Type != type)
            continue;
        auto& count = CurrentProgress(host, account).Counts[std::to_string(programme.Code)];
        for (const Step& step : programme.Steps) {
            if (count < step.Threshold && step.Threshold <= count + amount)
                Items::SendToInbox(host, account, step.ItemCode, step.Amount, Game::AcquisitionPathFilter::Event);
        }
        count += amount;
    }
}

void CountMatch(Call& call, const Matches::Outcome& outcome) {
    if (outcome.IsAbandoned)
        return;
    Advance(call.Host, call.Me(), EventType::MatchCount, 1);
    Advance(call.Host, call.Me(), EventType::DTStack, std::llround(std::ceil(call.Host.MatchLength().TotalMinutes())));
    SendEvents(call);
}

} // namespace

namespace {

/// A craft event's terms: the figure it gives, for which grades, how many times.
struct CraftTerms {
    EventType Type;
    std::int64_t GradeMin, GradeMax, Uses, Figure;
    /// The craft ratings covered; every rating without.
    std::optional<std::pair<std::int64_t, std::int64_t>> Ovrs;
};

/// The figure while the named event is of that kind, runs, has uses left and covers the grade and the craft rating;
/// none otherwise.
std::optional<std::int64_t> FigureOf(Call& call, std::int64_t eventCode, std::int64_t grade, std::int64_t overall,
                                     const CraftTerms& terms) {
    const auto programme = std::ranges::find(Programmes, eventCode, &Programme::Code);
    if (programme == Programmes.end() || programme->Type != terms.Type || grade < terms.GradeMin ||
        grade > terms.GradeMax || (terms.Ovrs && (overall < terms.Ovrs->first || overall > terms.Ovrs->second)))
        return std::nullopt;
    const Progress progress = ProgressNow(call.Host.Now(), call.Me());
    if (call.Host.Now() > progress.CycleStart.AddDays(CycleDays) ||
        progress.Counts.ValueOr(std::to_string(eventCode)) >= terms.Uses)
        return std::nullopt;
    return terms.Figure;
}

} // namespace

std::optional<std::int64_t> Events::CraftBpProtectionDiscount(Call& call, std::int64_t eventCode, std::int64_t grade) {
    return FigureOf(call, eventCode, grade, 0,
                    {EventType::CraftBpProtect, BpProtectionGradeMin, BpProtectionGradeMax, BpProtectionUses,
                     BpProtectionDiscount});
}

std::optional<std::int64_t> Events::CraftBoost(Call& call, std::int64_t eventCode, std::int64_t grade,
                                               std::int64_t overall) {
    return FigureOf(call, eventCode, grade, overall,
                    {EventType::CraftBoost, CraftBoostGradeMin, CraftBoostGradeMax, CraftBoostUses, CraftBoostRate,
                     std::pair(CraftBoostOvrMin, CraftBoostOvrMax)});
}

std::int64_t Events::CraftBoostUsesLeft(const Backend& host, const Account& account) {
    const auto programme = std::ranges::find(Programmes, EventType::CraftBoost, &Programme::Type);
    return CraftBoostUses - ProgressNow(host.Now(), account).Counts.ValueOr(std::to_string(programme->Code));
}

void Events::CountSignIn(Backend& host, Account& account) {
    if (std::exchange(CurrentProgress(host, account).LastLoginDay, host.Now().Date()) == host.Now().Date())
        return;
    Advance(host, account, EventType::LoginNormal, 1);
    Advance(host, account, EventType::LoginStack, 1);
}

void Events::CountUse(Call& call, std::int64_t eventCode) {
    ++CurrentProgress(call.Host, call.Me()).Counts[std::to_string(eventCode)];
    SendEvents(call);
}

namespace {

const Matches::Listener listener({.OnFinished = CountMatch});
const Feature feature([](Routes& routes) { routes.Get("/events", SendEvents); });

} // namespace
} // namespace VEXO::Sandbox
