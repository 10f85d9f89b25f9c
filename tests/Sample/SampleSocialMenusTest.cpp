/*
 * Walks the social menus of the Auth section and checks the state they keep between choices: the
 * stored Kakao friends, a paging cursor for each friend list, and the options record being edited.
 * That state sits in static members and a shared store, so the fixture clears it before each test.
 * Failures are produced by setting a code for a named platform call, which stays in force until
 * another is set.
 */
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/SectionMenus.h"
#include "tests/Sample/SampleJourney.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::ElementsAre;

class SampleSocialMenusTest : public SampleJourneyTest {
protected:
    // The cursors and the store outlive a test. Without this reset, a list left at 10 would make
    // the next test start on the second page.
    SampleSocialMenusTest() {
        KVPFacebookMenu::hasNextForFriends = 0;
        KVPTwitterMenu::hasNextForFriends = 0;
        KVPTwitterMenu::hasNextForInviteFriends = 0;
        store.ResetKakaoInvitableFriends();
    }
    ~SampleSocialMenusTest() override { store.ResetKakaoInvitableFriends(); }

    void Open(std::initializer_list<const char*> labels) {
        demo->OpenSection(KVPMoxDemo::Section::Auth);
        Choose("Social");
        for (const char* label : labels)
            Choose(label);
    }

    // Bound by its initializer before the constructor body runs, which is why that body can
    // already use it.
    KVPMoxGameInfoManager& store = KVPMoxGameInfoManager::Instance();
};

TEST(SampleSocialMenus, FriendLabelsAreUniqueAndNeverEmpty) {
    const std::vector<Json> friends{
        {{"nickname", "Ann"}, {"memberKey", "m-1"}},     {{"nickname", "Ann"}, {"memberKey", "m-2"}},
        {{"nickname", ""}, {"memberKey", "m-3"}},        {{"memberKey", "m-4"}},
        {{"nickname", "Ann (2)"}, {"memberKey", "m-5"}}, {{"nickname", "Ann"}, {"memberKey", "m-6"}}};
    // An empty or absent nickname falls back to the member key. A taken label gets the first free
    // number: the second Ann becomes "Ann (2)", the friend really named so becomes "Ann (2) (2)",
    // and the third Ann skips to "Ann (3)".
    EXPECT_THAT(InvitableFriendLabels(friends), ElementsAre("Ann", "Ann (2)", "m-3", "m-4", "Ann (2) (2)", "Ann (3)"));
}

TEST_F(SampleSocialMenusTest, InvitableFriendsPageByTenAndTheInvitationMenuHasEveryFriend) {
    Open({"Kakao", "Send Kakao Invite Message"});
    EXPECT_EQ(Log().back(), "No Invitable Friend");
    // Fourteen friends: a page of ten that says more follow, then the last four, then the first page again.
    for (const int offsetAfter : {10, 0, 10}) {
        Again("Get Kakao Invitable Friend List");
        // From the second round on the log already holds such a line, so only the last line is
        // looked at.
        ASSERT_TRUE(RunUntil([&] { return Log().back().starts_with("GetKakaoInvitableFriends result : "); }));
        // An offset of 0 means both not started and finished, which is why the third request
        // begins at the first page again.
        EXPECT_EQ(store.KakaoInvitableFriendsOffset, offsetAfter);
    }
    ASSERT_TRUE(store.KakaoInvitableFriends);
    // Three requests brought 10, 4 and 10 friends. Each page replaces the one before, so the store
    // holds 10 and not 24.
    EXPECT_EQ(store.KakaoInvitableFriends->size(), 10u) << "only the last page is kept";

    // The page holds repeated nicknames and friends without one; every one of them is an item.
    Again("Send Kakao Invite Message");
    EXPECT_EQ(KVPMenuController::Instance().Labels().size(), 10u);
    Choose(KVPMenuController::Instance().Labels().at(3));
    // An empty message is sent like a written one, which makes two calls in all.
    for (const char* text : {"first", ""}) {
        auto dialog = KVPAlertController::Instance().Top();
        ASSERT_TRUE(dialog);
        dialog->Params.InputItems->at(0)->Text = text;
        dialog->PressPositive();
        Step(3);
        // Opens the dialog for the next round. The empty text comes last, so nothing is reopened
        // after it.
        if (*text)
            Again(KVPMenuController::Instance().Labels().at(3));
    }
    EXPECT_EQ(std::ranges::count(platform->Calls(), std::string("SendKakaoInviteMessage")), 2);

    // A reset code empties the store, except where only the other one does.
    KVPMenuController::Instance().Back();
    for (const auto& [code, emptied] : std::vector<std::pair<int, bool>>{{1102, false}, {91207, true}}) {
        platform->Answers().SetCode("OpenKakaoTalkChattingTab", code);
        Again("Kakao Guild Chat");
        Choose("Open KakaoTalk Chatting Tab");
        ASSERT_TRUE(WaitFor("OpenKakaoTalkChattingTab result : "));
        EXPECT_EQ(store.isNotEmptyKakaoInvitableFriends(), emptied) << code;
        KVPMenuController::Instance().Back();
    }
}

TEST_F(SampleSocialMenusTest, EachFriendListKeepsItsOwnCursorAcrossMenus) {
    Open({"Facebook", "Get FB Friend List"});
    ASSERT_TRUE(WaitFor("GetFriends result : "));
    EXPECT_EQ(KVPFacebookMenu::hasNextForFriends, 10);
    platform->Answers().SetCode("GetFriends", 4001);
    Again("Get FB Friend List");
    Step(5);
    EXPECT_EQ(KVPFacebookMenu::hasNextForFriends, 10) << "a failure keeps the cursor";
    // Clears the failure code, otherwise the second Facebook page further down would fail as well.
    platform->Answers().SetCode("GetFriends", 0);
    KVPMenuController::Instance().Back();
    Choose("Twitter");
    Choose("Get Twitter Friend Invite List");
    Step(5);
    EXPECT_EQ(KVPTwitterMenu::hasNextForInviteFriends, 10);
    // The two Twitter lists page separately, so fetching the invite list must not move this one.
    EXPECT_EQ(KVPTwitterMenu::hasNextForFriends, 0);
    KVPMenuController::Instance().Back();
    Choose("Facebook");
    Choose("Get FB Friend List");
    Step(5);
    EXPECT_EQ(KVPFacebookMenu::hasNextForFriends, 0) << "the second page was the last";

    KVPMenuController::Instance().Back();
    Choose("GameCenter");
    Choose("Is Enable Game Platform");
    EXPECT_THAT(Log().back(), testing::StartsWith("Is Enable Game Platform : "));
}

TEST_F(SampleSocialMenusTest, KakaoOptionsEditTheRecordReadWhenTheMenuOpened) {
    Open({"Kakao", "Set Kakao Options", "Toggle Connect Popup"});
    EXPECT_THAT(Log().back(), testing::HasSubstr(R"("connectPopup":{"enabled":false)"));
    Again("Reset Options");
    EXPECT_THAT(Log().back(), testing::HasSubstr(R"("connectPopup":{"enabled":true)"));
    // The first toggle left the held record at false, and the reset did not touch it, so toggling
    // gives true. Had the reset record been toggled, its true would have become false.
    Again("Toggle Connect Popup");
    EXPECT_THAT(Log().back(), testing::HasSubstr(R"("connectPopup":{"enabled":true)"))
        << "the held record, not the reset one, is toggled";
}

} // namespace
} // namespace VEXO::Sample
