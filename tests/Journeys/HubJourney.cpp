#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/Notification/NotificationState.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

class HubJourney : public Journey {
protected:
    bool IsLit(const std::string& tab) { return Find(tab).Get("selected").ToBool(); }
};

TEST_F(HubJourney, BothModesShareTheTabsAndBackLeadsHome) {
    SignIn();
    const std::string club = TextOf("clubTeamName");
    EXPECT_NE(club, "");
    EXPECT_NE(TextOf("teamValue"), "0");
    EXPECT_GT(std::stoi(TextOf("fantasyTeamSalary")), 0);

    Tap("clubTeamButton");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    EXPECT_EQ(TextOf("teamInfoBar/title"), club);
    Tap("managementTab");
    WaitForScreen(ScreenNames::ClubManagementScreen);
    EXPECT_EQ(TextOf("teamName"), club);

    Tap("switchButton");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_TRUE(IsLit("managementTab"));
    const std::string inUnits = TextOf("clubValue");
    Tap("clubValueButton");
    EXPECT_NE(TextOf("clubValue"), inUnits);
    Tap("fansButton");
    WaitForScreen("FantasyTeamFansPopup");
    EXPECT_EQ(TextOf("fanCount"), "1,000 of 100,000 fans");
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);

    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    EXPECT_TRUE(IsLit("mainTab"));
    Tap("shopTab");
    WaitForScreen(ScreenNames::ShopScreen);
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    Tap("logoButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
}

} // namespace

} // namespace VEXO::Tests
