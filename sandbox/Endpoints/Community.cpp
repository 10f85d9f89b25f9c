#include "Server/ClubRecords.h"
#include "Server/ErrorCodes.h"
#include "Server/NewsRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

/// The one owners' club, which every account joins.
constexpr auto ClubId = "touchline";
constexpr auto ClubName = "Touchline Society";
/// It borrows the crest of a team of the world.
constexpr int LogoTeamIndex = 42;

std::string ClubLogo() {
    return std::to_string(World::Teams().at(LogoTeamIndex).TeamId);
}

std::int64_t CountMembers(Backend& host) {
    return std::ranges::count_if(host.Accounts().All(), [](const Account& account) {
        return account.Read<Profile>().Record.ClubSystemId == ClubId;
    });
}

void SendClubDashboard(Call& call) {
    if (call.Param("id") != call.Me().Read<Profile>().Record.ClubSystemId)
        throw Refusal::BadRequest("NOT_A_MEMBER");
    call.Send(ResourceEnums::ClubDashboardInfo,
              Server::ClubDashboardInfo{
                  .Id = ClubId, .Name = ClubName, .Logo = ClubLogo(), .MemberCnt = CountMembers(call.Host)});
}

const Account* FindProfileOwner(Backend& host, const std::string& id) {
    for (const World::Team& team : World::Teams()) {
        if (id == Leaderboards::RegularIdPrefix + std::to_string(team.TeamId))
            return &Teams::Opponent(host, team.TeamId);
    }
    return host.Accounts().Find(id);
}

void SendUserProfile(Call& call) {
    const Account* account = FindProfileOwner(call.Host, call.Param("id"));
    if (!account)
        throw Refusal(Server::ErrorCodeGameServer::PROFILE_NOT_FOUND);

    const auto& record = account->Read<Profile>().Record;
    const auto& level = *record.Levelinfo;
    Server::UserProfile profile{.Aid = record.Id};
    profile.AccountSummary = RefOf(Server::UserProfile_AccountSummary{
        .Iconid = record.Iconid,
        .Name = record.Name,
        .Level = RefOf(Server::UserProfile_Level{level.Level, level.Exp, level.Requiredexp}),
        .Createdate = record.Createdat,
        .Logindate = record.Touchedat,
    });
    if (record.ClubSystemId == ClubId)
        profile.ClubSystem = RefOf(Server::UserProfile_ClubSystem{ClubName, ClubLogo(), CountMembers(call.Host)});
    call.Send(ResourceEnums::UserProfile, profile);
}

/// The sandbox publishes no news.
void SendNewsCenterInfo(Call& call) {
    call.Send(ResourceEnums::NewsCenterInfo,
              Server::NewsCenterInfo{.Config = MakeRef<Server::NewsCenterInfo_Config>()});
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest,
                        [](Backend&, Account& account) { account.Edit<Profile>().Record.ClubSystemId = ClubId; });
    routes.Get("/clubsystem/{id}/info", SendClubDashboard);
    routes.Get("/user/profile/{id}", SendUserProfile);
    routes.Get("/newscenter/info", SendNewsCenterInfo);
});

} // namespace

} // namespace VEXO::Sandbox
