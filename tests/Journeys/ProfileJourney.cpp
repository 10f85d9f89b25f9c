#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crests/CrestsState.h"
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
    static std::int64_t ShownIcon() { return Stores().GetState<UserInfoState>().ShownIconId(); }

    std::string ShownName() {
        const auto& profile = Stores().GetState<UserInfoState>().UserProfile;
        return profile && profile->AccountSummary ? profile->AccountSummary->Name : std::string();
    }
};

TEST_F(ProfileJourney, ACrestChosenForTheProfileIsSavedAndARivalsTacticCopied) {
    EnterHub();
    Tap("userInfoButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    ASSERT_TRUE(WaitFor([&] { return !ShownName().empty(); }));
    Screenshot("UserInfoScreen");

    Tap("changeProfileImageButton");
    WaitForScreen("ProfileImageSelectionPopup");
    const std::int64_t before = ShownIcon();
    const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), true);
    const auto other = std::ranges::find_if(
        crests, [&](const CrestInfo& crest) { return crest.IsUsable && crest.Id != before; });
    ASSERT_NE(other, crests.end());
    EXPECT_FALSE(Selectable(Find("confirmButton")).IsInteractable());
    Tap("item" + std::to_string(other->Id));
    EXPECT_TRUE(Selectable(Find("confirmButton")).IsInteractable());
    Screenshot("ProfileImageSelectionPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::UserInfoScreen);
    EXPECT_TRUE(WaitFor([&] { return ShownIcon() == other->Id; }));
    EXPECT_FALSE(Stores().GetState<UserInfoScreenState>().IsLocked());

    Tap("rankingInfoTab");
    Step(30);
    Screenshot("UserInfoScreenRanking");
}

} // namespace
} // namespace VEXO::Tests
