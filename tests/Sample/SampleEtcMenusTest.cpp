/*
 * Follows the items of the Etc section through to their printed results: permissions, push
 * settings, analytics, custom events and local pushes. Most tests choose items by label, wait
 * until the scripted platform has answered and then compare the lines that came after the item's
 * own. Where the outcome depends on the device level or the clock, the test builds the menu itself
 * and passes in a function that supplies a fixed value. Menus built this way have no log of their
 * own and must be connected to the demo's before they are shown.
 */
#include "Sample/AlertDialog.h"
#include "Sample/Menus/SectionMenus.h"
#include "tests/Sample/SampleJourney.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Permission = Sdk::Permission;

class SampleEtcMenusTest : public SampleJourneyTest {
protected:
    /// Opens the Etc section, then the items in turn.
    void Open(std::initializer_list<const char*> labels) {
        demo->OpenSection(KVPMoxDemo::Section::Etc);
        for (const char* label : labels)
            Choose(label);
    }
    /// The lines printed after the first that equals `label`.
    Texts After(const std::string& label) {
        const Texts log = Log();
        const auto found = std::find(log.begin(), log.end(), label);
        // Empty when the label was never printed. The search stops at the first match, so if an
        // item is chosen twice, the lines of both runs are returned.
        return found == log.end() ? Texts{} : Texts(found + 1, log.end());
    }
    // A menu that the test created itself has no print handler yet; it is set before Show so that
    // everything the menu prints lands in the demo's log.
    void Show(const std::shared_ptr<KVPMenu>& menu) {
        menu->PrintLogHandler = demo->PrintLog();
        menu->Show();
    }
    // Shortens each permission to what follows its last dot and marks required ones, so a required
    // android.permission.CAMERA would read CAMERA!. A name without a dot stays whole, because npos
    // plus one wraps to zero.
    static std::vector<std::string> Names(const Sdk::KVPRequestPermissionInfo& info) {
        std::vector<std::string> names;
        for (const auto& permission : info.requestPermissionList.Values())
            names.push_back(permission.name.substr(permission.name.rfind('.') + 1) +
                            (permission.option == Permission::PERMISSION_REQUIRED ? "!" : ""));
        return names;
    }
};

// Checks the lists first on menus built for a fixed level and then through the app, where the
// level comes from the platform.
TEST_F(SampleEtcMenusTest, PermissionRequestsFollowTheDevicesLevel) {
    struct Case {
        int level;
        Texts plain;
        Texts customTail;
    };
    // The levels stand on both sides of two changes: from 32 the custom list has the Bluetooth
    // entries, and from 33 the media permissions replace external storage. For the custom request
    // only the end of the list is given.
    const std::vector<Case> cases{
        {30, {"READ_PHONE_STATE!", "READ_EXTERNAL_STORAGE", "CAMERA"}, {"BODY_SENSORS!", "READ_EXTERNAL_STORAGE!"}},
        {32,
         {"READ_PHONE_STATE!", "READ_EXTERNAL_STORAGE", "CAMERA"},
         {"BLUETOOTH_ADVERTISE", "BLUETOOTH_CONNECT", "BLUETOOTH_SCAN", "READ_EXTERNAL_STORAGE!"}},
        {33,
         {"READ_PHONE_STATE!", "READ_MEDIA_IMAGES", "READ_MEDIA_AUDIO", "READ_MEDIA_VIDEO", "CAMERA"},
         {"BLUETOOTH_SCAN", "READ_MEDIA_IMAGES", "READ_MEDIA_AUDIO", "READ_MEDIA_VIDEO", "POST_NOTIFICATIONS",
          "NEARBY_WIFI_DEVICES"}},
    };
    for (const Case& testCase : cases) {
        const auto menu = std::make_shared<KVPRequestPermissionMenu>(nullptr, [&] { return testCase.level; });
        EXPECT_EQ(Names(menu->PlainRequest(true)), testCase.plain) << testCase.level;
        const Texts custom = Names(menu->CustomRequest());
        // Takes as many entries from the end as the case lists, so the custom request must be at
        // least that long.
        EXPECT_EQ(Texts(custom.end() - static_cast<std::ptrdiff_t>(testCase.customTail.size()), custom.end()),
                  testCase.customTail)
            << testCase.level;
        const auto request = menu->CustomRequest();
        // SEND_SMS is there once only, with the description that calls itself the second
        // duplicate: a repeated permission replaces the earlier entry instead of adding one.
        EXPECT_EQ(std::ranges::count(custom, "SEND_SMS"), 1);
        EXPECT_EQ(request.requestPermissionList.at(Permission::SEND_SMS).description, "custom - 두번째 중복 권한");
        EXPECT_EQ(request.requestPermissionList.at(Permission::ACCESS_FINE_LOCATION).option, 1);
    }
    // All names come first and then all result codes in the same order, joined by commas, so the
    // first 0 belongs to READ_PHONE_STATE and the -1 to CAMERA.
    EXPECT_EQ(PermissionResultLine(Json::Array{Permission::READ_PHONE_STATE, Permission::CAMERA}, Json::Array{0, -1}),
              "android.permission.READ_PHONE_STATE,android.permission.CAMERA,0,-1");
    EXPECT_EQ(PermissionResultLine(Json::Array{}, Json::Array{}), "");
    EXPECT_EQ(AppTrackingPermissionStatusName(-1), "NotSupported");
    EXPECT_EQ(AppTrackingPermissionStatusName(7), "");

    Open({"Request Permission", "[A] Request Permission"});
    ASSERT_TRUE(WaitFor("android.permission.READ_PHONE_STATE,"));
    // Five permissions are asked for here, hence five zeros: the phone state, three kinds of media
    // and the camera.
    EXPECT_THAT(Log().back(), HasSubstr("READ_MEDIA_VIDEO,android.permission.CAMERA,0,0,0,0,0"));
    // An older device, as the platform tells its level, is asked for the storage instead of the media.
    platform->Answers().Set("SDK_INT", {.result = 30});
    // The log already has a result line from the first run, so waiting for its text would succeed
    // at once. Counting three new lines waits for the second run instead.
    const std::size_t before = Log().size();
    Open({"Request Permission", "[A] Request Permission"});
    ASSERT_TRUE(RunUntil([&] { return Log().size() == before + 3; }));
    EXPECT_THAT(Log().back(), HasSubstr("READ_EXTERNAL_STORAGE,android.permission.CAMERA,0,0,0"));
}

// Covers the printing of policies, a push received after initialisation, and the dialog that
// depends on the notification status.
TEST_F(SampleEtcMenusTest, PushPoliciesPrintEachPolicyAndTheStatusDecidesTheDialog) {
    Sdk::KVPJsonResult result;
    result.result = {
        {"policies",
         {{"adPolicy", {{"key", "1"}, {"enable", true}}},
          {"nightPolicy", {{"key", "2"}, {"enable", false}}},
          {"gamePolicies",
           {{"7", {{"key", "7"}, {"enable", true}, {"name", "Matches"}, {"category", {{"categoryId", "3"}}}}},
            {"8", {{"key", "8"}, {"enable", false}, {"name", "Gifts"}}}}}}}};
    const Texts lines = PushPolicyLines(result);
    ASSERT_EQ(lines.size(), 13u);
    // The first seven lines are the two general policies and the start of game policy 7. Its
    // category has an id but no title, and the title line is printed all the same, with nothing
    // after the equals sign.
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 7),
              (Texts{"AdPolicy True", "NightPolicy False", "GamePolicy Key = 7", "GamePolicy Name = Matches",
                     "GamePolicy Enable = True", "GamePolicy categoryId = 3", "GamePolicy title = "}));
    // The policies are still in the result, but with an error code they are not listed; one line
    // with the whole result takes their place.
    result.errorCode = 4001;
    EXPECT_THAT(PushPolicyLines(result), ElementsAre(testing::StartsWith("GetPushPolicy result : ")));

    // A push that comes after the initialisation is printed whole, one member a line, as every answer is.
    Open({"Push", "Push Setting", "Push Initialize"});
    ASSERT_TRUE(WaitFor("push init callback result: "));
    Sdk::Mox::Instance().Host().OnReceiveNotification(R"({"title":"Kick-off","body":"Your match starts"})");
    ASSERT_TRUE(WaitFor("PushInit pushReceiveResult : "));
    const std::string push = Log()[LineStarting("PushInit pushReceiveResult : ")];
    EXPECT_THAT(push, HasSubstr("\n")) << push;
    EXPECT_THAT(push, HasSubstr(R"("title": "Kick-off")")) << push;

    Open({"Push", "Device Notification Settings"});
    // Kept so that the same menu can be shown again in each round, because choosing an item needs
    // it on show.
    const auto menu = KVPMenuController::Instance().CurrentMenu();
    // The order of the rounds matters: status 1 comes last, so its dialog is still open for the
    // button press after the loop.
    for (const auto& [status, showsDialog] : std::vector<std::pair<int, bool>>{{2, false}, {1, true}}) {
        platform->Answers().Set("GetDeviceNotificationStatus", {.result = {{"status", status}}});
        KVPMenuController::Instance().ShowMenu(menu);
        Choose("Get Device Notification Status");
        ASSERT_TRUE(WaitFor("Device Notification Status : "));
        Step(3);
        EXPECT_EQ(KVPAlertController::Instance().Top() != nullptr, showsDialog) << status;
    }
    EXPECT_EQ(Log().back(), "Device Notification Status : Denied");
    // Confirming the dialog leads to a new status line, which arrives some frames later and is
    // therefore waited for.
    KVPAlertController::Instance().Top()->PressPositive();
    ASSERT_TRUE(RunUntil([&] { return Log().back() == "Device Notification Status : Authorized"; }));
}

TEST_F(SampleEtcMenusTest, AnalyticsItemsSendTheirLevelsAndReadBackTheirOptions) {
    Open({"KVLog", "Set Development Log Level", "OFF (99999)"});
    ASSERT_TRUE(WaitFor("SetKalvorAnalyticsDevLogLevel 99999 result : True"));
    // Leaves the list of levels for the KVLog items, where the next labels are found.
    KVPMenuController::Instance().Back();
    Again("[P] Set Input Log Option Field");
    ASSERT_TRUE(WaitFor("Set Input Log Option Field key : InputOptionBatchCount / result : True"));
    Again("[P] Get Input Log Option Field");
    Step(3);
    const Texts read = After("[P] Get Input Log Option Field");
    // Guards the indexes below: six lines must follow the item before single options are picked
    // out.
    ASSERT_EQ(read.size(), 6u);
    EXPECT_EQ(read[1], "Get Input Log Option Field key : InputOptionMouseButtonDownCheckInterval / result : 400");
    EXPECT_EQ(read[4], "Get Input Log Option Field key : InputOptionSendInterval / result : 20000");
    Again("Get Common Field");
    Step(3);
    EXPECT_EQ(After("Get Common Field").at(2), "getCommonField key:'osname' / result = ");
    Again("Set Current Game State \"\"");
    ASSERT_TRUE(WaitFor("Set Current Game State \"\" : True"));
}

// Sends one event and cancels another, then compares both the printed lines and the calls that
// reached the platform.
TEST_F(SampleEtcMenusTest, ACustomEventSendsWhatWasTypedAndCancelSendsNothing) {
    Open({"EventKeys", "Send CustomEvent_2"});
    auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->IsCancelable());
    // Only the first input is filled in. The second is left alone, and its key is still printed,
    // with nothing after "value: ".
    dialog->Params.InputItems->at(0)->Text = "gold";
    dialog->PressPositive();
    Step(3);
    EXPECT_EQ(Log().back(), "Send CustomEvent_2\nkey: customparam\nvalue: gold\nkey: customparam2\nvalue: ");
    KVPMenuController::Instance().ShowMenu(KVPMenuController::Instance().CurrentMenu());
    Choose("Send CustomEvent_1");
    KVPAlertController::Instance().Top()->PressNegative();
    Step(3);
    // After the negative button the item's own label is the last line, so cancelling prints no
    // result.
    EXPECT_EQ(Log().back(), "Send CustomEvent_1");
    EXPECT_EQ(std::ranges::count(platform->Calls(), std::string("TrackingEvent CustomEvent_2")), 1);
    EXPECT_EQ(std::ranges::count(platform->Calls(), std::string("TrackingEvent CustomEvent_1")), 0);
}

TEST_F(SampleEtcMenusTest, LocalPushesShowTheirTimesFromTheClock) {
    EXPECT_EQ(KVPLocalPushMenu::DefaultLocalPushMessage(100, Sdk::ZEAccount::LOCAL_PUSH_TYPE_ON,
                                                        DateTime(2014, 9, 23, 10, 5, 20)),
              "100(On)20140923-10:05:20 - ZEB Local Push Test for Engine!!");
    // The clock stands 30 seconds before a new year, so that every later time has to carry over
    // into day, month and year.
    const auto menu = std::make_shared<KVPLocalPushMenu>(nullptr, [] { return DateTime(2026, 12, 31, 23, 59, 30); });
    Show(menu);
    Choose("Reserve Local Push");
    const Texts first = After("Reserve Local Push");
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "Reserve Local Push Success : 20261231-23:59:30");
    // Push 101 is due 30 seconds after the fixed time, exactly at midnight, and push 102 after 60
    // seconds. The name in brackets tells the kind of push, After or On.
    EXPECT_EQ(first[2], "reserve : 101(After)20270101-00:00:00 - ZEB Local Push Test for Engine!!");
    EXPECT_EQ(first[3], "reserve : 102(On)20270101-00:00:30 - ZEB Local Push Test for Engine!!");
    Show(menu);
    Choose("Reserve Local Push Now");
    EXPECT_EQ(Log().back(), "reserve : 130(Now)20270101-00:00:30 - ZEB Local Push Test for Engine!!");
    Show(menu);
    Choose("Cancel Local Push");
    // The success line with the current time comes first, then one line for each cancelled id, in
    // this order; ElementsAre also rules out further lines.
    EXPECT_THAT(After("Cancel Local Push"),
                ElementsAre("LocalPush Cancel Success : 20261231-23:59:30", "cancel : 101", "cancel : 111",
                            "cancel : 112", "cancel : 121", "cancel : 122"));
    Show(menu);
    Choose("[I] Keep Badge");
    EXPECT_THAT(After("[I] Keep Badge"), ElementsAre("not supported"));
}

} // namespace
} // namespace VEXO::Sample
