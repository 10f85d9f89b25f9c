#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class ProfileJourney : public Journey {
protected:
    std::string ShownName() {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string();
    }
};

TEST_F(ProfileJourney, OwnProfileShowsBothTeams) {
    const auto user = EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    Step(60);
    Screenshot("UserInfoScreen");
    Tap("rankingInfoTab");
    Step(60);
    Screenshot("UserInfoScreenRanking");
}

} // namespace
} // namespace VEXO::Tests
