#include "sandbox/Endpoints/Vip.h"

#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

constexpr std::int64_t TopVipGroup = 14;
constexpr std::int64_t MobileVipGroup = 19;

/// Every new club starts on a trial of the second top grade and of the mobile VIP, so that the VIP pages have
/// something to show; both run out in their time, and the client is then told so.
constexpr auto TrialGrade = "2";
constexpr int TrialDays = 30;
constexpr auto MobileGrade = "201";
constexpr int MobileTrialDays = 7;

constexpr auto FeeBenefit = "BENEFIT_TRANSFERMARKET_FEE_RATIO";

void StartTrial(Backend& host, Account& account) {
    if (!host.StartsVipTrials())
        return;
    Server::Account& record = account.Edit<Profile>().Record;
    record.Vip.insert_or_assign(TrialGrade, host.Now().AddDays(TrialDays));
    record.Mvip.insert_or_assign(MobileGrade, host.Now().AddDays(MobileTrialDays));
    record.VipDisplay = true;
    record.MvipDisplay = true;
}

const Feature feature([](Routes& routes) { routes.OnNewAccount(Stage::Rest, StartTrial); });

/// The highest of the grades that have not lapsed; 0 for none.
std::int64_t TopGradeOf(const Backend& host, const OrderedMap<std::string, DateTime>& grades) {
    std::int64_t top = 0;
    for (const auto& [grade, expiry] : grades) {
        if (host.Now() < expiry)
            top = std::max<std::int64_t>(top, std::stoll(grade));
    }
    return top;
}

/// A grade's value of the benefit; 0 for a grade without it.
double BenefitOf(const std::string& grade, std::string_view benefit) {
    const Json& value = Tables::All()["VIP_BENEFITS"][grade]["benefits"][benefit];
    return value.IsNumber() ? value.AsDouble() : 0;
}

} // namespace

double Vip::BoostOf(const Backend& host, const Account& account, std::string_view benefit) {
    const Json& cap = Tables::All()["BOOST_EFFECTS"][benefit]["max_value"];
    if (!cap.IsNumber())
        return 0;
    const Server::Account& record = account.Read<Profile>().Record;
    double sum = 0;
    for (const auto* grades : {&record.Vip, &record.Mvip}) {
        if (const std::int64_t grade = TopGradeOf(host, *grades))
            sum += BenefitOf(std::to_string(grade), benefit);
    }
    return std::clamp(sum, 0.0, cap.AsDouble());
}

bool Vip::IsPass(std::int64_t itemCode) {
    const Json& row = Tables::All()["ITEMS"][std::to_string(itemCode)];
    const std::int64_t group = row["group"].IsInteger() ? row["group"].AsInt64() : 0;
    return group == TopVipGroup || group == MobileVipGroup;
}

bool Vip::Grant(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count) {
    if (!IsPass(itemCode))
        return false;
    const Json& row = Tables::All()["ITEMS"][std::to_string(itemCode)];
    const std::int64_t group = row["group"].AsInt64();
    Server::Account& record = account.Edit<Profile>().Record;
    auto& grades = group == TopVipGroup ? record.Vip : record.Mvip;
    const std::string grade = std::to_string(row["item_lv"].AsInt64());
    // A grade still held runs on from its end; one that has lapsed starts again now.
    const DateTime* held = grades.TryGet(grade);
    const DateTime from = held ? std::max(*held, host.Now()) : host.Now();
    grades.insert_or_assign(grade, from.AddMinutes(static_cast<double>(row["duration_time"].AsInt64() * count)));
    return true;
}

std::int64_t Vip::GradeOf(const Backend& host, const Account& account) {
    return TopGradeOf(host, account.Read<Profile>().Record.Vip);
}

double Vip::FeeCut(const Backend& host, const Account& account) {
    return std::min(BoostOf(host, account, FeeBenefit), MostFeeCut());
}

double Vip::MostFeeCut() {
    const Json& cap = Tables::All()["BOOST_EFFECTS"][FeeBenefit]["max_value"];
    // Never more than the fee, whatever the cap says.
    return cap.IsNumber() ? std::clamp(cap.AsDouble(), 0.0, 1.0) : 0;
}

} // namespace VEXO::Sandbox
