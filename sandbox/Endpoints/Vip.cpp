#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// Every new club starts on a trial of the second top grade and of the mobile VIP, so that the VIP pages have
/// something to show; both run out in their time, and the client is then told so.
constexpr auto TrialGrade = "2";
constexpr int TrialDays = 30;
constexpr auto MobileGrade = "201";
constexpr int MobileTrialDays = 7;

void StartTrial(Backend& host, Account& account) {
    Server::Account& record = account.Edit<Profile>().Record;
    record.Vip.insert_or_assign(TrialGrade, host.Now().AddDays(TrialDays));
    record.Mvip.insert_or_assign(MobileGrade, host.Now().AddDays(MobileTrialDays));
    record.VipDisplay = true;
    record.MvipDisplay = true;
}

const Feature feature([](Routes& routes) { routes.OnNewAccount(Stage::Rest, StartTrial); });

} // namespace
} // namespace VEXO::Sandbox
