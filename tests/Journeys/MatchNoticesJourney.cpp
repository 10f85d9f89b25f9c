#include "Engine/Tasks/FrameLoop.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/RankedFantasyManagerMode/Notices/Notices.h"
#include "tests/Support/Journey.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

using MatchNoticesJourney = Journey;

TEST_F(MatchNoticesJourney, NoticesQueueInterruptAndSkipByTheirKind) {
    EnterHub();
    // A developer's screen, which only the settings of a run with --developer lead to: it stays out of the pictures
    // of the tour.
    Config->DeveloperTools = true;
    Tap("settingsButton");
    WaitForScreen("SettingsPopup");
    Tap("noticeDebugButton");
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "NoticeDebugScreen" && IsReadyForInput(); }));
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    Advance(400_ms);
    const auto notices = Find("notifications").GetComponent<ManagerModeMatchNotifications>();
    const auto player = Stores().GetState<PlayersState>().Cards().front();
    using enum TopNoticePriorityType;

    Tap("goalToggle");
    Type("matchTime", "5707");
    Tap("isOwnGoal");
    Screenshot("NoticeDebugScreen");
    Tap("fire");
    Advance(400_ms);
    EXPECT_EQ(TextOf("goalTitle") + " " + TextOf("goalTime"), "Own goal 95:07");
    Screenshot("NoticeDebugScreenOwnGoal");

    // A banner cuts the card short, and the next goal waits its turn.
    notices->EnqueueGoalNotification({.MatchTimeInSeconds = 61, .Player = player}, false);
    notices->EnqueueKickoffNotification({"Banner"});
    WaitForText("01:01");
    ASSERT_TRUE(RunUntil([&] { return !IsShown("goalTitle") && !IsShown("kickoffText"); }));

    // A goal and a substitution take turns, whichever comes first, and so do a banner and a card: one leaves the
    // screen before the next comes on.
    const auto& cards = Stores().GetState<PlayersState>().Cards();
    const auto slots = Find("notifications").GetComponentsInChildren<IManagerModeNotification>();
    int together = 0;
    const Subscription watching = FrameLoop::OnPhase(FramePhase::LateUpdate, [&] {
        together += std::ranges::count_if(slots, [](const auto& slot) { return !slot->IsHidden(); }) > 1;
    });
    notices->EnqueueReplacementNotification({.PlayerOut = cards[0], .PlayerIn = cards[1]}, false);
    Advance(300_ms);
    notices->EnqueueGoalNotification({.MatchTimeInSeconds = 183, .Player = player}, false);
    notices->EnqueueReplacementNotification({.PlayerOut = cards[1], .PlayerIn = cards[0]}, false);
    WaitForText("03:03");
    notices->EnqueueKickoffNotification({"Banner"});
    ASSERT_TRUE(RunUntil([&] { return IsShown("kickoffText"); }));
    ASSERT_TRUE(RunUntil([&] { return IsShown("playerIn"); }));
    ASSERT_TRUE(
        RunUntil([&] { return std::ranges::all_of(slots, [](const auto& slot) { return slot->IsHidden(); }); }));
    EXPECT_EQ(together, 0);

    // A cut ahead in the feed sends off the card on screen and the comments of the stretch it passed over; a banner
    // stays its time.
    notices->EnqueueGoalNotification({.MatchTimeInSeconds = 3341, .Player = player}, false);
    WaitForText("55:41");
    // Once it is on: a stop while it comes in would let it stay its time.
    Advance(400_ms);
    notices->EnqueueTopNotification({"M_MANAGER_BE_CAST_FOUL", 1, Foul, {"Stale"}}, false);
    notices->CutAhead();
    EXPECT_TRUE(RunUntil([&] { return !IsShown("goalTitle"); }, 800_ms));
    EXPECT_FALSE(RunUntil([&] { return IsShown("commentary"); }, 1500_ms));
    notices->EnqueueKickoffNotification({"Banner"});
    ASSERT_TRUE(RunUntil([&] { return IsShown("kickoffText"); }));
    notices->CutAhead();
    Advance(800_ms);
    EXPECT_TRUE(IsShown("kickoffText"));
    ASSERT_TRUE(RunUntil([&] { return !IsShown("kickoffText"); }));

    // Nothing is taken while the feed is starved or settling.
    notices->EnqueueGoalNotification({.Player = player}, true);
    notices->EnqueueLoadingNotification({});
    notices->EnqueueGoalNotification({.Player = player}, false);
    EXPECT_FALSE(RunUntil([&] { return IsShown("goalTitle"); }, 1500_ms));

    for (const auto priority : {Foul, Normal, Offside, SetPlay})
        notices->EnqueueTopNotification({"M_MANAGER_BE_CAST_FOUL", 1, priority, {EnumName(priority)}}, false);
    for (const char* next : {"by Foul", "by Offside", "by SetPlay", "by Normal"})
        WaitForText(next);

    // A banner that comes while a comment is still coming in sends it off at once.
    ASSERT_TRUE(RunUntil([&] { return !IsShown("commentary"); }));
    notices->EnqueueTopNotification({"M_MANAGER_BE_CAST_FOUL", 1, Foul, {"Cut"}}, false);
    Advance(50_ms);
    notices->EnqueueKickoffNotification({"Banner"});
    Advance(800_ms);
    EXPECT_TRUE(IsShown("kickoffText"));
    EXPECT_FALSE(IsShown("commentary"));
    ASSERT_TRUE(RunUntil([&] { return !IsShown("kickoffText"); }));

    // A banner that comes while a goal card is still coming in lets the card stay its whole time, and comes after.
    notices->EnqueueGoalNotification({.MatchTimeInSeconds = 754, .Player = player}, false);
    Advance(50_ms);
    notices->EnqueueKickoffNotification({"Banner"});
    Advance(1500_ms);
    EXPECT_TRUE(IsShown("goalTitle"));
    EXPECT_FALSE(IsShown("kickoffText"));
    ASSERT_TRUE(RunUntil([&] { return IsShown("kickoffText"); }));
    EXPECT_FALSE(IsShown("goalTitle"));
    ASSERT_TRUE(RunUntil([&] { return !IsShown("kickoffText"); }));

    // A record that cannot be shown does not hold up the next.
    notices->EnqueueGoalNotification({.Player = player}, false);
    notices->EnqueueGoalNotification({.Player = nullptr}, false);
    notices->EnqueueGoalNotification({.MatchTimeInSeconds = 122, .Player = player}, false);
    WaitForText("02:02");
    EXPECT_EQ(TakeLogs("PlayerExpanded"), 1);
}

} // namespace
} // namespace VEXO::Tests
