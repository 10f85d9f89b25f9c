#include "Engine/Base/DateTime.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/SampleDemoScreen.h"
#include "Sample/SampleMainThread.h"
#include "Sample/UICreator.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Local/ScriptedAnswers.h"
#include "Sdk/Mox.h"
#include "tests/Sample/SampleReset.h"
#include "tests/Support/TestStage.h"

#include <gmock/gmock.h>

namespace VEXO::Sample {
namespace {

using testing::HasSubstr;

class SampleScreenTest : public testing::Test, protected Tests::TestStage {
protected:
    SampleScreenTest() { ResetSampleApp(); }
    ~SampleScreenTest() override { ResetSampleApp(); }

    KVPResultMessagesController& Log() { return screen->Demo().Log(); }

    Ref<Sdk::ScriptedPlatform> platform = MakeRef<Sdk::ScriptedPlatform>();
    Subscription attachment = Sdk::Mox::Instance().Attach(platform);
    Subscription dispatcher = KVPMoxMainThread::Initialize();
    Handle<SampleDemoScreen> screen = Show("SampleDemoScreen").GetComponent<SampleDemoScreen>();
};

TEST_F(SampleScreenTest, TypingANicknameAndTheBackKeyReachOnlyWhatIsOnTop) {
    EXPECT_EQ(TakeLogs("Qt 6."), 1) << "the engine's version is told at the start";
    EXPECT_TRUE(ShowsText("MOX SDK Sample"));
    EXPECT_EQ(TextOf("VersionText"), "moxVersion: 1.3.107\taosVersion: 1.6.3\taosTargetVersion: 34")
        << "the target level as the platform's helper tells it";
    EXPECT_THAT(TextOf("ResultMessageList"), HasSubstr("curCharacterId : MoxEngine"));
    Tap("ETC_Btn");
    TapText("Game Info");
    TapText("Set Character Info");
    TapText("Set Nickname");
    Screenshot("SampleInputDialog");
    Type("InputField_Character Nickname", "Keeper");
    PressBack();
    EXPECT_FALSE(IsShown("Dialog Canvas")) << "the back key closes the dialog";
    EXPECT_FALSE(IsShown("Menu Canvas"));
    EXPECT_NE(Log().Messages().back(), "EndingBannerClosed") << "and nothing below it";

    TapText("ETC");
    TapText("Game Info");
    TapText("Set Character Info");
    TapText("Set Nickname");
    Type("InputField_Character Nickname", " Keeper");
    TapText("Confirm");
    Step(2);
    // Typing goes after the current nickname, which the field starts with.
    EXPECT_THAT(Log().Messages().back(), HasSubstr(R"("nickname": "목스 Keeper")"));

    TapText("Auth");
    PressBack();
    EXPECT_FALSE(IsShown("Menu Canvas"));
    EXPECT_NE(Log().Messages().back(), "EndingBannerClosed");
    PressBack();
    Step(2);
    EXPECT_EQ(Log().Messages().back(), "EndingBannerClosed");
}

TEST_F(SampleScreenTest, MenuButtonsAreReusedWithOneListenerEach) {
    Tap("ETC_Btn");
    TapText("SDK Version");
    Step(2);
    const auto lines = Log().Entries().size();
    // The second opening reuses the same buttons; a click still prints its lines once.
    Tap("ETC_Btn");
    TapText("SDK Version");
    Step(2);
    EXPECT_EQ(Log().Entries().size(), lines + 5);
    EXPECT_EQ(Log().Messages().back(), "iOS SDK version : 2.1.84");
}

TEST_F(SampleScreenTest, TheWebToolbarGoesBackOnePageAtATime) {
    for (int opening = 0; opening < 2; ++opening) {
        KVPWebTestDialog::Create(screen->Demo().PrintLog())->Show("http://pages.sample.invalid/home.html");
        Step(2);
        TapText("Home2");
        TapText("Load Deep Link");
        if (opening == 0)
            Screenshot("SampleWebTestDialog");
        TapText("Back");
        EXPECT_TRUE(ShowsText("Second home")) << "one page back, at opening " << opening;
        PressBack();
        EXPECT_TRUE(ShowsText("Sample home"));
        PressBack();
        Step(2);
        EXPECT_FALSE(IsShown("webCanvas"));
        EXPECT_THAT(Log().Messages().back(), HasSubstr("Closed WebView : "));
    }
}

TEST_F(SampleScreenTest, EveryToolbarLabelShowsWholeOnANarrowScreen) {
    KVPWebTestDialog::Create(screen->Demo().PrintLog())->Show("http://pages.sample.invalid/home.html");
    Step(2);
    // Five buttons share the lower toolbar: the long labels go over more than one line, never cut short.
    for (const auto& button : KVPWebTestDialog::ToolbarButtons()) {
        const Text label = KVPUICreator::TextOf(Find(button.Name));
        EXPECT_EQ(label.GetText(), button.Label);
        EXPECT_FALSE(label.Get("truncated").ToBool()) << button.Label;
    }
}

TEST_F(SampleScreenTest, TheSortOrderTestShowsItsPanelUntilTheWebViewCloses) {
    KVPWebTestDialog::Create(screen->Demo().PrintLog())->Show("http://pages.sample.invalid/home.html");
    Step(2);
    // The page keeps above the upper toolbar, 200 of 1280 x 720 units up, and as far in from the sides.
    const auto margins = KVPWebTestDialog::Instance()->WebView()->GetWebSettings().Margins.value();
    EXPECT_EQ(margins.ToString(), (Sdk::KVPInset{60, 60, 60, 300}.ToString()));
    EXPECT_FALSE(IsShown("Test Canvas"));
    for (const bool wasTop : {true, false}) {
        EXPECT_EQ(KVPWebTestDialog::Instance()->IsTop(), wasTop);
        TapText("Change Sort Order(Only PC)");
        EXPECT_TRUE(IsShown("Test Canvas")) << "and kept at the second press";
    }
    PressBack();
    Step(2);
    EXPECT_FALSE(IsShown("webCanvas"));
    EXPECT_FALSE(IsShown("Test Canvas"));
}

TEST_F(SampleScreenTest, AMaintenanceShowsItsPeriodInTheDevicesCultureAndALongTitleEndsCut) {
    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    platform->Answers().Set("Initialize", {.errorCode = -9,
                                           .result = {{"maintenanceData",
                                                       {{"category", 2},
                                                        {"detailType", 20},
                                                        {"startTime", now - 3'600'000},
                                                        {"finishTime", now + 7'200'000}}}}});
    Tap("Service_Btn");
    TapText("Initialize (Old EnterMox)");
    Step(4);
    const DateTime start = DateTime::FromUnixMilliseconds(now - 3'600'000).ToLocalTime();
    const DateTime finish = DateTime::FromUnixMilliseconds(now + 7'200'000).ToLocalTime();
    EXPECT_THAT(TextOf("ResultMessageList"), HasSubstr("Time : " + start.ToCultureString(CultureForm::LongDate) +
                                                       " at " + start.ToCultureString(CultureForm::LongTime) + " GMT"));
    EXPECT_THAT(TextOf("ResultMessageList"),
                HasSubstr(" at " + finish.ToCultureString(CultureForm::ShortTime) + " GMT"));
    Screenshot("SampleMaintenancePeriod");

    const std::string title(200, 'T');
    KVPAlertDialog::Builder().SetTitle(title).SetMessage("Check Maintenance").SetPositiveButton("Confirm", {}).Show();
    Step(2);
    EXPECT_EQ(TextOf("Title"), title + "...") << "a title of the limit is cut too";
    Screenshot("SampleLongTitle");
}

TEST_F(SampleScreenTest, TheLogShowsItsNewestLine) {
    for (int line = 0; line < 25; ++line)
        Log().PrintLog("line " + std::to_string(line) + "\nand its second row");
    Step(2);
    const ScrollRect log(Find("ResultMessageList"));
    EXPECT_FLOAT_EQ(log.NormalizedPosition(), 0) << "scrolled to the end";
    // The bar runs down the log's whole right edge, with the handle at its foot.
    const Node bar = log.Find("Scrollbar Vertical");
    ASSERT_TRUE(bar.IsActive());
    EXPECT_FLOAT_EQ(bar.Rect().Height(), log.Rect().Height());
    EXPECT_FLOAT_EQ(bar.Rect().Width(), 7);
    EXPECT_EQ(bar.Get("color").ToColor(), KVPResultMessagesView::SCROLL_BAR_COLOR);
    const Bounds track = bar.Rect().WorldBounds();
    const Bounds handle = bar.Find("Handle").Rect().WorldBounds();
    EXPECT_LT(handle.Size().Y, track.Size().Y);
    EXPECT_NEAR(handle.Min.Y, track.Min.Y, 1);
}

TEST_F(SampleScreenTest, ADialogsSwitchIsDrawnAndTurnsItsItem) {
    Tap("Promotion_Btn");
    TapText("Zorvi");
    TapText("Show Zorvi");
    Step(2);
    const auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->Params.MultiSelectItems->size(), 1u);
    EXPECT_TRUE(dialog->Params.MultiSelectItems->at(0)->IsOn);
    TapText("Use ZorviInfo Optional Field");
    EXPECT_FALSE(dialog->Params.MultiSelectItems->at(0)->IsOn) << "the drawn switch writes into the dialog's item";
}

TEST_F(SampleScreenTest, ANumberFieldTakesOnlyDigits) {
    Tap("ETC_Btn");
    TapText("Billing");
    TapText("Payment");
    TapText("Payment With None");
    TapText("com.kalvor.platform.sdk.item002");
    Step(2);
    ASSERT_TRUE(KVPAlertController::Instance().Top());
    Type("InputField_InputField Item", "1x2");
    TapText("Confirm");
    ASSERT_TRUE(RunUntil([&] {
        const auto log = Log().Messages();
        return std::ranges::any_of(log, [](const std::string& line) { return line.starts_with("Billing Payment: "); });
    })) << "the letter was never taken, so the quantity is a number";
    for (const std::string& line : Log().Messages()) {
        EXPECT_NE(line, "failed input.");
        if (line.starts_with("Billing Payment: "))
            EXPECT_THAT(line, HasSubstr(R"("quantity": 12)"));
    }
}

} // namespace
} // namespace VEXO::Sample
