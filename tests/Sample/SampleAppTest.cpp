/*
 * Drives the sample app from end to end against a scripted platform and reads the outcome from its
 * screen log, its menus and dialogs, and the calls the platform recorded. A typical test opens a
 * section, chooses items by label, runs a few frames with Step and then looks at the last printed
 * lines, because answers arrive only when frames run. Scripted answers have to be set before the
 * action that asks for them. The dialog, menu, game info and platform objects are singletons, so
 * the fixture resets the app around each test, and tests without a fixture tidy up by hand. Other
 * tests exercise the dispatcher, the text masking, the screen check and the scripted platform
 * directly.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Device/Device.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/SampleDemo.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleText.h"
#include "Sample/ScreenChange.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Local/LocalWeb.h"
#include "Sdk/Local/ScriptedAnswers.h"
#include "Sdk/Mox.h"
#include "tests/Sample/SampleMenuTest.h"
#include "tests/Sample/SampleReset.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace VEXO::Sample {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

// Members are initialised before the constructor body runs, so the first reset happens with the
// platform attached, the dispatcher started and the demo already built. The destructor body
// likewise runs before any member is destroyed, so the closing reset still finds all of them
// alive.
class SampleAppTest : public SampleMenuTest {
protected:
    SampleAppTest() { ResetSampleApp(); }
    ~SampleAppTest() override { ResetSampleApp(); }

    // Returned by value, so a test that stores the result holds a snapshot; call it again after a
    // Step to see newer lines.
    Texts Log() { return demo->Log().Messages(); }

    // Declaration order matters here: the platform is attached and the dispatcher runs before the
    // demo is built, and destruction goes the other way, so the demo goes first and the platform
    // last.
    Ref<Sdk::ScriptedPlatform> platform = MakeRef<Sdk::ScriptedPlatform>();
    Subscription attachment = Sdk::Mox::Instance().Attach(platform);
    Subscription dispatcher = KVPMoxMainThread::Initialize();
    // Optional so that a test can act out a restart: emplace destroys the old demo and builds a
    // new one in its place, while platform, attachment and dispatcher stay.
    std::optional<KVPMoxDemo> demo{std::in_place};
};

// The restart is judged by two things that must survive it: the character id cut out of the first
// log line, and the nickname typed into the dialog.
TEST_F(SampleAppTest, ANicknameTypedInGameInfoIsPrintedAndKeptAfterARestart) {
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_THAT(Log()[0], ContainsRegex("^curCharacterId : MoxEngine[0-9]{1,8}$"));
    // Keeps only what follows the prefix, for example MoxEngine and its digits, to compare with
    // the id printed after the restart.
    const std::string characterId = Log()[0].substr(std::string("curCharacterId : ").size());

    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Game Info");
    Choose("Set Character Info");
    Choose("Set Nickname");
    const auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Params.Message, "Please enter Character Nickname");
    ASSERT_EQ(dialog->Params.InputItems->size(), 1u);
    // Writing to the input item stands in for typing; the positive button then reads it from
    // there, so the text has to be set before the press.
    dialog->Params.InputItems->at(0)->Text = "Striker";
    dialog->PressPositive();
    Step();
    EXPECT_FALSE(KVPAlertController::Instance().Top());
    EXPECT_THAT(Log().back(), HasSubstr(R"("nickname": "Striker")"));
    // Pins the indentation as well as the id: three spaces for the first level and six for the
    // second. The closing quote is left out of the pattern.
    EXPECT_THAT(Log().back(), HasSubstr("\n   \"characterInfo\": {\n      \"characterId\": \"" + characterId));
    EXPECT_THAT(platform->Calls(), testing::Contains("TrackingEvent 1stCharacterCreate"));

    // Reset first, then a new demo. The log must hold exactly one line again, which shows that the
    // id was read back and not generated anew.
    ResetSampleApp();
    demo.emplace();
    EXPECT_EQ(Log(), Texts{"curCharacterId : " + characterId});
    EXPECT_EQ(KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.nickname, "Striker");
}

// Tokens are checked in two places, the lines on the app's own screen and the entries of the
// engine log, since a result could leak through either.
TEST_F(SampleAppTest, AGuestLoginPrintsItsResultsWithEveryTokenMasked) {
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    Choose("Login");
    Choose("Login by Type");
    Choose("Guest");
    Step(3);
    const Texts log = Log();
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(log[1], "# Auth");
    EXPECT_EQ(log[2], "Guest");
    EXPECT_THAT(log[3], HasSubstr("LoginByType result : {"));
    EXPECT_THAT(log[4], HasSubstr("Get User Info result : {"));
    // A masked value keeps its first two characters and gets four asterisks, so a token starting
    // with "local" shows as lo****.
    EXPECT_THAT(log[4], HasSubstr(R"("qzToken": "lo****")"));
    for (const std::string& line : log)
        EXPECT_THAT(line, Not(HasSubstr("local-login-token")));
    for (const LogEntry& entry : Logs())
        EXPECT_THAT(entry.Message, Not(HasSubstr("-token-")));
    EXPECT_EQ(Sdk::Mox::Instance().GetLoginType(), Json(9999));
}

// Each row pairs a menu label with the call that the platform must have recorded last, so two
// items that ended up sharing one request would be noticed.
TEST_F(SampleAppTest, EachKalvorSNItemAsksInItsOwnWayAndPrintsUnderItsOwnLabel) {
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    for (const auto& [label, asked] : std::vector<std::pair<std::string, std::string>>{
             {"Get Kalvor SN Web", "GetKalvorSN web"},
             {"Get Kalvor SN Native", "GetKalvorSN native"},
             {"Get Kalvor SN Native (Title, Description)",
              R"(GetKalvorSN native "Get Kalvor SN" "조회 방법을 선택하세요.")"}}) {
        Again(label);
        EXPECT_EQ(platform->Calls().back(), asked);
        // The second label is also the beginning of the third, so the text after the label is part
        // of the check; otherwise the longer label would satisfy the shorter one.
        EXPECT_THAT(Log().back(), HasSubstr(label + " result : {")) << label;
        EXPECT_THAT(Log().back(), HasSubstr("500042")) << label;
    }
}

// The backup code must be readable for the tester on the screen, yet absent from the engine log,
// although the result line itself is logged there.
TEST_F(SampleAppTest, AGuestBackupCodeShowsOnTheScreenAndNowhereElse) {
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    Choose("Guest Data Backup");
    Choose("Get Guest Backup Code");
    Step(3);
    EXPECT_THAT(Log().back(), HasSubstr(R"("backupCode": "48213907")"));
    // Without this flag the loop would also pass if the result had never reached the engine log at
    // all. It proves that the line was there and lacked the code.
    bool printed = false;
    for (const LogEntry& entry : Logs()) {
        printed = printed || entry.Message.find("Get Guest Backup Code result") != std::string::npos;
        EXPECT_THAT(entry.Message, Not(HasSubstr("48213907")));
    }
    EXPECT_TRUE(printed);
}

TEST_F(SampleAppTest, LoginFailuresStartTheirFollowUps) {
    demo->OpenSection(KVPMoxDemo::Section::Auth);
    Choose("Login");
    Choose("Login by Type");
    KVPMenuController::Instance().Back();
    Choose("Login by Type");
    // The failure is scripted after the menus are opened but before the login is asked for; only
    // the code of the Login answer is set here.
    platform->Answers().SetCode("Login", 1202);
    Choose("Naver");
    Step(3);
    const Texts log = Log();
    // The follow-up succeeds, so it asks for the user first; that answer prints after the follow-up's own line.
    const auto at = [&log](std::string_view prefix) {
        // A prefix that matches no line gives the end iterator, so its position equals log.size(),
        // which is larger than every real index.
        return std::find_if(log.begin(), log.end(),
                            [prefix](const std::string& line) { return line.starts_with(prefix); }) -
               log.begin();
    };
    // The three checks work as a chain: each position is below the next and the last is below
    // log.size(), so together they prove that all three lines exist, in this order.
    EXPECT_LT(at("LoginByType result : "), at("ResolveAlreadyLoginUser result : "));
    EXPECT_LT(at("ResolveAlreadyLoginUser result : "), at("Get User Info result : "));
    EXPECT_LT(at("Get User Info result : "), static_cast<std::ptrdiff_t>(log.size()));

    Reopen();
    Choose("Kakao");
    const Texts after = Log();
    EXPECT_EQ(Texts(after.end() - 2, after.end()), (Texts{"Kakao", "not supported"}));
}

// No Step runs between the prints, so the limit has to hold as lines are added and cannot wait for
// the next frame.
TEST_F(SampleAppTest, TheLogKeepsThirtyLinesHoweverManyComeInOneFrame) {
    for (int line = 1; line <= 45; ++line)
        demo->PrintLog()("line " + std::to_string(line));
    const Texts log = Log();
    ASSERT_EQ(log.size(), 30u);
    EXPECT_EQ(log.front(), "line 16");
    EXPECT_EQ(log.back(), "line 45");

    // Lines of 3000 units at most, nothing lost, and never half of a pair: the emoji is two units.
    const auto lines = [&] { return demo->Log().Entries().back().Lines; };
    // 2999 letters plus the two units of the emoji make 3001, one too many. The break therefore
    // moves in front of the emoji, and the first line stays one unit short of the limit.
    demo->PrintLog()(std::string(2999, 'a') + "\U0001F600" + "tail");
    EXPECT_EQ(lines(), (Texts{std::string(2999, 'a'), "\U0001F600tail"}));
    // Plain letters can fill a line completely, so 3001 of them split into 3000 and 1.
    demo->PrintLog()(std::string(3001, 'b'));
    EXPECT_EQ(lines(), (Texts{std::string(3000, 'b'), "b"}));
    // Exactly 3000 must not start a second, empty line.
    demo->PrintLog()(std::string(3000, 'c'));
    EXPECT_EQ(lines().size(), 1u);
    demo->Log().ClearLog();
    demo->Log().AddBlank();
    EXPECT_EQ(Log(), Texts{""});
    EXPECT_EQ(lines(), Texts{""});
}

// A text whose length reaches its limit is cut to that limit and then gets three dots, so the
// shown text is longer than the limit itself. Titles are limited to 200 characters and messages to
// 3000, and a button of 30 characters is cut to 25.
TEST(SampleDialog, LongTextsAreCutWithAnEllipsis) {
    Texts pressed;
    const auto press = [&pressed](KVPAlertDialog&, const std::string& which) { pressed.push_back(which); };
    const auto dialog = KVPAlertDialog::Builder()
                            .SetTitle(std::string(199, 't'))
                            .SetMessage(std::string(3000, 'm'))
                            .SetPositiveButton(std::string(30, 'p'), press)
                            .SetNegativeButton("Cancel", press)
                            .SetNeutralButton("Later", {})
                            .Show();
    EXPECT_EQ(dialog->Params.Title, std::string(199, 't')) << "below the limit is kept";
    EXPECT_EQ(dialog->Params.Message, std::string(3000, 'm') + "...") << "exactly the limit is cut";
    dialog->PressPositive();
    dialog->PressNegative();
    // The neutral button was given an empty callback. Pressing it must be harmless and adds
    // nothing to the list, which is why only two texts are expected below.
    dialog->Press(KVPAlertController::BUTTON_NEUTRAL);
    EXPECT_EQ(pressed, (Texts{std::string(25, 'p') + "...", "Cancel"})) << "each callback gets the text as shown";
    EXPECT_TRUE(dialog->IsShowing()) << "buttons leave closing to their callbacks";
    // A number that belongs to none of the buttons is refused with an exception and not silently
    // ignored.
    EXPECT_THROW(dialog->Press(5), ArgumentError);
    dialog->Dismiss();
    // Changing the parameters alone cuts nothing; it is Show that applies the limit and writes the
    // result back into Params. At 200 characters the title now reaches the limit that 199 stayed
    // under.
    dialog->Params.Title = std::string(200, 't');
    dialog->Show();
    EXPECT_EQ(dialog->Params.Title, std::string(200, 't') + "...");
    // The controller is shared by the whole process and no fixture resets it here, so the dialog
    // would otherwise stay behind for the next test.
    KVPAlertController::Instance().Reset();
}

// Runs every way of closing a dialog from a table and compares the callbacks in the order they
// were heard.
TEST(SampleDialog, CancelsOnceAndThenDismissesWhicheverWayItCloses) {
    enum class Way { BackKey, TouchOutside, CancelButton, ActionItem, Dismiss };
    // Heard lists the expected callbacks in order; an empty list means that the dialog must ignore
    // the attempt and stay open.
    struct Case {
        Way How;
        bool Cancelable;
        Texts Heard;
    };
    // Only the back key and a touch outside depend on the cancelable flag. The cancel button and
    // an action item close the dialog even with the flag off. An action item and a direct Dismiss
    // skip the cancel callback, as neither counts as cancelling.
    const Case cases[] = {
        {Way::BackKey, true, {"cancel", "dismiss"}},
        {Way::BackKey, false, {}},
        {Way::TouchOutside, true, {"cancel", "dismiss"}},
        {Way::TouchOutside, false, {}},
        {Way::CancelButton, false, {"cancel button", "cancel", "dismiss"}},
        {Way::ActionItem, false, {"item", "dismiss"}},
        {Way::Dismiss, true, {"dismiss"}},
    };
    for (const auto& [how, cancelable, heard] : cases) {
        // Declared before the item and the dialog because their callbacks hold a reference to it,
        // and new for each case so that nothing carries over.
        Texts seen;
        const auto item = std::make_shared<KVPActionItem>(
            KVPActionItem{"Go", [&seen](KVPAlertDialog&, KVPActionItem&) { seen.push_back("item"); }});
        const auto dialog =
            KVPAlertDialog::Builder()
                .SetCancelable(cancelable)
                .SetActionItems({item})
                .SetCancelButton("Stop",
                                 [&seen](KVPAlertDialog&, const std::string&) { seen.push_back("cancel button"); })
                .SetOnCancelListener([&seen](KVPAlertDialog&) { seen.push_back("cancel"); })
                .SetOnDismissListener([&seen](KVPAlertDialog&) { seen.push_back("dismiss"); })
                .Show();
        // The second round repeats the same action on a dialog that may already be closed.
        // Callbacks heard twice would make the list longer than the table allows.
        for (int twice = 0; twice < 2; ++twice) {
            switch (how) {
            case Way::BackKey:
                KVPAlertController::Instance().OnBackPressed();
                break;
            case Way::TouchOutside:
                dialog->OnTouchOutside();
                break;
            case Way::CancelButton:
                dialog->Press(KVPAlertController::BUTTON_CANCEL);
                break;
            case Way::ActionItem:
                dialog->PressAction(item);
                break;
            case Way::Dismiss:
                dialog->Dismiss();
                break;
            }
            // This stands outside the switch, so the break leaves the loop over the rounds.
            if (how == Way::CancelButton || how == Way::ActionItem)
                break; // their rows are gone with the dialog
        }
        EXPECT_EQ(seen, heard) << static_cast<int>(how) << " cancelable " << cancelable;
        // The dialog is still open exactly in those cases where no callback was expected.
        EXPECT_EQ(dialog->IsShowing(), heard.empty());
        // Cases that refuse to close leave their dialog on top, where it would take the back key
        // meant for the next case.
        KVPAlertController::Instance().Reset();
    }
}

// Five checks lead to two reports. The one made without a listener still sets the value to compare
// with, so the identical check after it stays silent, and so does the repeated one at the end.
TEST(SampleScreenChange, ReportsTheFirstScreenAndThenOnlyChanges) {
    KVPScreenChangeComponent component;
    std::vector<std::string> seen;
    component.Check({1080, 1920, 1.5f}); // before anyone listens: kept, told to nobody
    component.OnScreenConfigurationChanged = [&seen](const KVPScreenConfiguration& now) {
        seen.push_back(now.ToString());
    };
    component.Check({1080, 1920, 1.5f});
    component.Check({1080, 1920, 2}); // the scale alone
    component.Check({1920, 1080, 2}); // turned
    component.Check({1920, 1080, 2});
    EXPECT_EQ(seen, (Texts{"{width : 1080, height : 1920, pixelsPerUnit : 2, orientation : Portrait, }",
                           "{width : 1920, height : 1080, pixelsPerUnit : 2, orientation : LandscapeLeft, }"}));
    EXPECT_FALSE(component.ScreenConfiguration()->IsPortrait());
}

// Walks down the order in which the back key is offered: an open dialog first, then the menu, and
// the ending banner only when neither is left.
TEST_F(SampleAppTest, TheBackKeyGoesToWhatIsOnTopAndOnlyThere) {
    const Device::Simulation device;
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Game Info");
    Choose("Set World Info");
    auto dialog = KVPAlertController::Instance().Top();
    ASSERT_TRUE(dialog);
    dialog->SetCancelable(false);
    // Remembered so that the number of lines added by the key presses can be checked, and not only
    // the text of the last one.
    const auto lines = Log().size();

    demo->OnBackPressed();
    Step();
    EXPECT_TRUE(dialog->IsShowing()) << "a dialog that cannot be cancelled still takes the key";
    dialog->SetCancelable(true);
    demo->OnBackPressed();
    Step();
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_EQ(Log().size(), lines + 1) << "the record, and no banner";

    Reopen();
    // The dialog is gone, so this press belongs to the menu: it hides the menu and must not ask
    // for the banner as well.
    demo->OnBackPressed();
    Step();
    EXPECT_FALSE(KVPMenuController::Instance().IsShowing());
    EXPECT_NE(Log().back(), "EndingBannerClosed");
    // Nothing is left on top now. Two frames are run before the banner's answer is expected in the
    // log.
    demo->OnBackPressed();
    Step(2);
    EXPECT_EQ(Log().back(), "EndingBannerClosed");
    // Closing the banner is not leaving the app; only its exit event asks the device to quit.
    EXPECT_FALSE(device.QuitRequested);
}

// One scripted banner answer per row, with the line it must print; the quit request is expected
// for the exit event alone.
TEST_F(SampleAppTest, TheEndingBannerPrintsWhatTheTesterChoseAndItsExitQuits) {
    struct Case {
        std::string Event;
        int ErrorCode;
        std::string Printed;
    };
    // The last two rows carry the same event and differ only in the error code: 0 prints the
    // closing line, while 9001 prints the error. The click line has a no-break space after its
    // colon, so an ordinary space there would not match.
    for (const auto& [event, errorCode, printed] : std::vector<Case>{
             {"click", 0, "onEndingBannerClick :\u00a0banner-7"},
             {"exit", 0, "ShowEndingBanner exitResult"},
             {"", 0, "EndingBannerClosed"},
             {"", 9001, "\"errorCode\": 9001"},
         }) {
        // Created inside the loop so that each row reads the quit request of its own device, and
        // the exit row cannot affect the rows after it.
        const Device::Simulation device;
        platform->Answers().Set("ShowEndingBanner",
                                {.errorCode = errorCode, .result = {{"event", event}, {"text", "banner-7"}}});
        // With no dialog, no menu and no web page on show, the back key asks for the banner.
        demo->OnBackPressed();
        Step(2);
        EXPECT_THAT(Log().back(), HasSubstr(printed)) << event << errorCode;
        EXPECT_EQ(device.QuitRequested, event == "exit") << event << errorCode;
    }
}

// Buttons are reused between menus: going from 18 items to 7 changes the labels, but the 18
// buttons stay. The label count and the button count are therefore checked separately.
TEST_F(SampleAppTest, MenusKeepTheirButtonsAndBackShowsTheParentsOldItems) {
    auto& menus = KVPMenuController::Instance();
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    EXPECT_EQ(menus.ButtonCount(), 18u);
    Choose("Game Info");
    EXPECT_EQ(menus.Labels().size(), 7u);
    EXPECT_EQ(menus.ButtonCount(), 18u);
    EXPECT_EQ(menus.Labels()[5], "[  ] Enable Preset Common Field Filter (PC, need restart)");
    Choose("[  ] Enable Preset Common Field Filter (PC, need restart)");
    EXPECT_EQ(Log().back(), "PresetCommonFieldFilterEnabled =True");

    Reopen();
    Choose("Set Guild Info");
    menus.Back();
    // The parent's items as it built them, before the switch changed.
    EXPECT_EQ(menus.Labels()[5], "[  ] Enable Preset Common Field Filter (PC, need restart)");
    // Each Back climbs one level: from the guild items to Game Info, then to the section's 18
    // items, and from there the menu is hidden.
    menus.Back();
    EXPECT_EQ(menus.Labels().size(), 18u);
    menus.Back();
    EXPECT_FALSE(menus.IsShowing());
}

// Follows the order of a real restart: switch on, quit, start again. Unlike the nickname test, it
// also calls the quit hook before the reset.
TEST_F(SampleAppTest, TheFilterSwitchOutlivesTheRestartItWaitsFor) {
    demo->OpenSection(KVPMoxDemo::Section::Etc);
    Choose("Game Info");
    Choose("[  ] Enable Preset Common Field Filter (PC, need restart)");
    EXPECT_EQ(Log().back(), "PresetCommonFieldFilterEnabled =True");
    KVPMoxGameInfoManager::Instance().OnApplicationQuit();

    ResetSampleApp();
    demo.emplace();
    EXPECT_TRUE(KVPMoxGameInfoManager::Instance().moxGameInfo().IsPresetCommonFieldFilterEnabled);
}

// Actions are queued and run in order when a frame runs, never inside Execute itself. An action
// queued by a running one goes to the end of the queue.
TEST_F(SampleAppTest, TheDispatcherRunsWhatActionsQueueAndStopsAtAThrow) {
    std::string order;
    KVPMoxMainThread::Execute([&] {
        order += 'a';
        KVPMoxMainThread::Execute([&] { order += 'c'; });
    });
    KVPMoxMainThread::Execute([&] {
        order += 'b';
        throw InvalidOperationError("broken");
    });
    KVPMoxMainThread::Execute([&] { order += 'd'; });
    EXPECT_EQ(order, "");
    Step();
    // The queue was a, b, d. Running a appended c, and b threw after adding its letter, which
    // ended the frame with d and c still waiting.
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(TakeLogs("broken"), 1);
    Step();
    // The next frame resumes with d and then c. The action that threw is not run again, as a
    // second b would show here.
    EXPECT_EQ(order, "abdc");
    // An empty function is refused at the call, where the caller can see it, and not later when
    // the queue runs.
    EXPECT_THROW(KVPMoxMainThread::Execute(std::function<void()>{}), ArgumentError);

    // A call with a missing parameter is not queued; a false or a 0 is a value like any other.
    std::vector<std::string> calls;
    KVPMoxMainThread::Execute(
        std::function<void(std::shared_ptr<int>)>([&](const std::shared_ptr<int>&) { calls.emplace_back("pointer"); }),
        std::shared_ptr<int>());
    KVPMoxMainThread::Execute(std::function<void(bool)>([&](bool value) { calls.push_back(BoolText(value)); }), false);
    KVPMoxMainThread::Execute(std::function<void(int)>([&](int value) { calls.push_back(std::to_string(value)); }), 0);
    const std::function<void(std::string, int, bool)> three = [&](const std::string& text, int number, bool flag) {
        calls.push_back(fmt::format("{} {} {}", text, number, BoolText(flag)));
    };
    KVPMoxMainThread::Execute(three, std::string("three"), 3, true);
    // One null pointer among the parameters is enough to drop the whole call, even though the
    // number beside it is valid.
    KVPMoxMainThread::Execute(std::function<void(int, std::shared_ptr<int>)>(
                                  [&](int, std::shared_ptr<int>) { calls.emplace_back("two with a missing one"); }),
                              2, std::shared_ptr<int>());
    Step();
    // Five calls were made and three ran; the two with a null pointer left no trace, and the
    // others kept their order.
    EXPECT_EQ(calls, (Texts{"False", "0", "three 3 True"}));
}

// The life of the first subscription decides everything: before it starts and after it ends no
// thread counts as the main thread, and routines are refused.
TEST(SampleMainThread, KnowsItsThreadOnlyWhileItRuns) {
    Texts said;
    // Replaces the static log hook and keeps the old one. The new hook refers to a local variable,
    // so it has to be put back before the test returns.
    const auto saved =
        std::exchange(KVPMoxMainThread::LogInternal, [&said](const std::string& text) { said.push_back(text); });
    EXPECT_FALSE(KVPMoxMainThread::IsInMainThread());
    {
        const Subscription running = KVPMoxMainThread::Initialize();
        EXPECT_TRUE(KVPMoxMainThread::IsInMainThread());
        {
            // This subscription ends at once with its block. Its end must not stop the dispatcher
            // that the first one started.
            const Subscription second = KVPMoxMainThread::Initialize();
        }
        EXPECT_TRUE(KVPMoxMainThread::IsInMainThread()) << "a second start leaves the running dispatcher as it is";
        // Starts as true so that the false expected below can only come from the other thread. The
        // join makes it safe to read the value afterwards.
        bool elsewhere = true;
        std::thread([&elsewhere] { elsewhere = KVPMoxMainThread::IsInMainThread(); }).join();
        EXPECT_FALSE(elsewhere);
        EXPECT_TRUE(KVPMoxMainThread::StartRoutine(CompletedTask).IsCompleted());
    }
    EXPECT_FALSE(KVPMoxMainThread::IsInMainThread());
    bool started = false;
    EXPECT_THROW(KVPMoxMainThread::StartRoutine([&started]() -> Task<> {
                     started = true;
                     return CompletedTask();
                 }),
                 NullReferenceError);
    EXPECT_FALSE(started) << "a routine starts only while the dispatcher runs";
    KVPMoxMainThread::LogInternal = saved;
    // The parentheses select the constructor with a count, so this is a list of two identical
    // messages.
    EXPECT_EQ(said, Texts(2, "KVPMoxMainThread is not initialized. "));
}

// Masking works on the raw text, with or without valid JSON around it. The first two characters
// stay and four asterisks follow whatever the length, so abcdef becomes ab**** and xyz becomes
// xy****. With an escaped quote in the value, the backslash counts as one of the two characters
// kept. Names that merely contain or equal "key", such as monkey, key or "Option Field key", leave
// the text as it is.
TEST(SampleText, MasksTheValuesOfSecretsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"qzToken": "abcdef", "qzSN": 7})", R"({"qzToken": "ab****", "qzSN": 7})"},
        {R"({"stampToken":"r-1","secretToken":"s\"x","accessToken":""})",
         R"({"stampToken":"r-****","secretToken":"s\****","accessToken":""})"},
        {"serviceKey : 1234 and sessionKey=abcd", "serviceKey : 12**** and sessionKey=ab****"},
        {R"("receipt": "xyz", "characterId": "MoxEngine1")", R"("receipt": "xy****", "characterId": "MoxEngine1")"},
        {"monkey business", "monkey business"},
        {"key: customparam\nvalue: gold, Option Field key : InputOptionSendInterval",
         "key: customparam\nvalue: gold, Option Field key : InputOptionSendInterval"},
        {R"({"key": "1", "serviceKey": "5203.x"})", R"({"key": "1", "serviceKey": "52****"})"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(MaskSecrets(text), masked) << text;
    // Three spaces a level, each array element on its own line, while an empty object stays on one
    // line as {}.
    EXPECT_EQ(IndentedJson(Json{{"a", Json::Array{1}}, {"b", Json::Object{}}}),
              "{\n   \"a\": [\n      1\n   ],\n   \"b\": {}\n}");
}

// Goes through a whole browsing session, and then uses the back key three times to show that the
// page history comes first, then the closing of the dialog, then the banner.
TEST_F(SampleAppTest, TheWebTestDialogGoesBackThenClosesWithoutTheBanner) {
    const auto dialog = KVPWebTestDialog::Create(demo->PrintLog());
    // The cast reaches the local web view behind the common interface, which gives the test its
    // page, settings and address. It yields null for any other kind of view, hence the assert.
    const auto web = std::dynamic_pointer_cast<Sdk::LocalWeb>(dialog->WebView().Shared());
    ASSERT_TRUE(web);
    dialog->Show("http://pages.sample.invalid/home.html");
    Step();
    EXPECT_THAT(Log()[Log().size() - 2], HasSubstr("Started loading : "));
    EXPECT_THAT(Log().back(), HasSubstr("Finished loading : "));
    EXPECT_EQ(web->Page().Title, "Sample home");
    dialog->OnClickMenu("Btn_back");
    EXPECT_EQ(TakeLogs("KVPWebTestDialog: GoBack() - Cannot go back"), 1);

    // Saved as text before the first press, so that the second press can be shown to restore all
    // the margins and not only the left one.
    const auto margins = web->GetWebSettings().Margins->ToString();
    dialog->OnClickMenu("Btn_change_margins");
    EXPECT_EQ(web->GetWebSettings().Margins->Left, 84);
    dialog->OnClickMenu("Btn_change_margins");
    EXPECT_EQ(web->GetWebSettings().Margins->ToString(), margins);

    dialog->OnClickMenu("Btn_load_scheme_action");
    // Following a link with the registered scheme reports the action. The scheme is printed
    // without its query, the url with it.
    web->Follow("kvpMox://close?from=test");
    Step();
    EXPECT_EQ(Log().back(), "actionPerformed for Scheme 'kvpMox://close', url 'kvpMox://close?from=test'");

    // One step back from the page with the scheme action lands on the home page; the dialog is
    // still open at this point.
    demo->OnBackPressed();
    Step();
    EXPECT_EQ(web->Address(), "http://pages.sample.invalid/home.html");
    demo->OnBackPressed();
    Step(2);
    EXPECT_THAT(Log().back(), HasSubstr("Closed WebView : {"));
    EXPECT_FALSE(KVPWebTestDialog::Instance());
    demo->OnBackPressed();
    Step(2);
    EXPECT_EQ(Log().back(), "EndingBannerClosed") << "with the page gone, the key reaches the banner";
}

// Creating a second dialog makes it the current one while the first is still held here. The late
// close of the first view may clear its own dialog only, not the instance that has since been
// replaced.
TEST_F(SampleAppTest, AnOldWebViewClosingLeavesTheNewDialogAlone) {
    const auto first = KVPWebTestDialog::Create(demo->PrintLog());
    first->Show("http://pages.sample.invalid/home.html");
    const auto second = KVPWebTestDialog::Create(demo->PrintLog());
    second->Show("http://pages.sample.invalid/home2.html");
    first->WebView()->Close();
    Step(2);
    EXPECT_EQ(KVPWebTestDialog::Instance(), second);
    EXPECT_TRUE(second->IsShowing());
    EXPECT_FALSE(first->IsShowing());
}

// The backdrop is needed at two moments. If it vanishes after Create, Show logs the problem and
// leaves the dialog hidden; if it is missing beforehand, Create logs and returns null. Once it is
// back, Create works again.
TEST_F(SampleAppTest, NoDialogIsMadeOrShownWithoutItsBackdrop) {
    const auto dialog = KVPWebTestDialog::Create(demo->PrintLog());
    webBackdrop.reset();
    dialog->Show("http://pages.sample.invalid/home.html");
    EXPECT_EQ(TakeLogs("KVPWebTestDialog: Show() - webDialog is Null"), 1);
    EXPECT_FALSE(dialog->IsShowing());

    EXPECT_FALSE(KVPWebTestDialog::Create(demo->PrintLog()));
    EXPECT_EQ(TakeLogs("KVPWebTestDialog: Create() - Dialog Transform is Null"), 1);
    webBackdrop.emplace();
    EXPECT_TRUE(KVPWebTestDialog::Create(demo->PrintLog()));
}

// A caller may replace the dismiss callback, so the dialog's own cleanup must not depend on it:
// both the caller's callback and the cleanup have to happen.
TEST_F(SampleAppTest, AReplacedCloseCallbackStillClearsTheDialog) {
    const auto dialog = KVPWebTestDialog::Create(demo->PrintLog());
    Texts heard;
    dialog->SetDismissCallback([&heard](const Sdk::KVPMoxCloseResult&) { heard.push_back("closed"); });
    dialog->Show("http://pages.sample.invalid/home.html");
    dialog->WebView()->Close();
    Step(2);
    EXPECT_EQ(heard, Texts{"closed"});
    EXPECT_FALSE(KVPWebTestDialog::Instance()) << "a closed view is not the current dialog";
    // The pointer held here keeps the dialog object alive after its view is gone. Setting a
    // callback in that state is logged and does not crash.
    dialog->SetOnStartedLoadingCallback({});
    EXPECT_EQ(TakeLogs("KVPWebTestDialog: SetOnStartedLoadingCallback() - webView is Null"), 1);
}

// A smaller fixture that talks to the platform directly, with no demo and no dispatcher. The
// platform is declared before its attachment, so it is detached before this pointer to it is
// released.
class ScriptedPlatformTest : public Tests::EngineTest {
protected:
    Ref<Sdk::ScriptedPlatform> platform = MakeRef<Sdk::ScriptedPlatform>();
    Subscription attachment = Sdk::Mox::Instance().Attach(platform);
    Sdk::Mox& mox = Sdk::Mox::Instance();
};

TEST_F(ScriptedPlatformTest, AnswersLaterAndRemembersWhatWasSet) {
    Texts order;
    mox.Initialize([&](const Sdk::KVPResult&) { order.push_back("initialize"); });
    mox.SetCountry(410, [&](const Sdk::KVPJsonResult&) { order.push_back("country"); });
    // Nothing may be answered inside the call itself; callbacks wait for a frame, even though both
    // requests have already been made.
    EXPECT_TRUE(order.empty());
    Step(2);
    EXPECT_EQ(order, Texts{"country"}) << "initialize waits for the push set-up";
    mox.PushInit(
        {}, [&](const Sdk::KVPMoxPushInitializeResult& result) { order.push_back("push " + result.result.token); });
    Step(2);
    // The answer to the initialisation comes after that of the push set-up, although it was
    // requested first.
    EXPECT_EQ(order, (Texts{"country", "push local-push-token-19c2", "initialize"}));
    EXPECT_EQ(mox.GetCountry(), Json(410));
    mox.SetServiceKey("sample-key");
    mox.SetUserInterfaceStyle(2);
    Step();
    EXPECT_EQ(mox.GetServiceKey(), Json("sample-key"));
    EXPECT_EQ(mox.GetUserInterfaceStyle(), Json(2));
    EXPECT_TRUE(mox.GetLocale().IsMissing());
    mox.SetLocale(Sdk::ZELocale::KO_KR);
    EXPECT_EQ(mox.GetLocale(), Json(9));
    // The callback writes to this variable in a later frame, so it has to live until after the
    // Step.
    Json policies;
    Sdk::KVPPushPolicies sent;
    sent.SetGamePolicyEnable("7", true);
    mox.SetPushPolicy(sent);
    mox.GetPushPolicy([&](const Sdk::KVPJsonResult& result) { policies = result.result; });
    mox.SetInputLogOption(4, 20000);
    mox.SetInputLogOption(5, 50);
    Step();
    EXPECT_TRUE(policies.IsObject());
    // The sent text is parsed and dumped again before comparing, so differences in spacing do not
    // matter.
    EXPECT_EQ(policies.Dump(), Json::Parse(sent.ToString()).Dump());
    EXPECT_EQ(mox.GetInputLogOption(4), Json(20000)) << "each option keeps its own value";
    EXPECT_EQ(mox.GetInputLogOption(5), Json(50));

    // With this answer set to false, the request to leave the membership fails with 4004. The
    // second scripted answer shows that a negative code reaches the callback unchanged, even with
    // a result beside it.
    platform->Answers().Set("CanDeleteAccount", {.result = false});
    platform->Answers().Set("CheckMaintenance", {.errorCode = -9, .result = {{"category", 1}}});
    std::vector<int> codes;
    mox.UnregisterKalvorMembership([&](const Sdk::KVPJsonResult& result) { codes.push_back(result.errorCode); });
    mox.CheckMaintenance("s", [&](const Sdk::KVPJsonResult& result) { codes.push_back(result.errorCode); });
    Step();
    EXPECT_EQ(codes, (std::vector<int>{4004, -9}));
}

// Stored data is read with defaults for whatever is absent: the guild and the world come from the
// file, while the character gets a generated id and level 1.
TEST_F(SampleAppTest, TheGameInfoFileKeepsWhatItLacksAsDefaults) {
    auto& manager = KVPMoxGameInfoManager::Instance();
    const std::string path = Paths::PersistentData() + "/MoxGameInfo.json";
    Files::Write(path, R"({"guildInfo": {"guildId": "g7", "guildName": "Lions"}, "worldId": "w1"})");
    // The manager already holds data from building the demo, so the reset is needed to make it
    // read the new file.
    manager.Reset();
    const auto& info = manager.moxGameInfo();
    EXPECT_EQ(info.GuildInfo.guildId, "g7");
    EXPECT_EQ(info.WorldId, "w1");
    EXPECT_THAT(info.CharacterInfo.characterId, ContainsRegex("^MoxEngine[0-9]+$"));
    EXPECT_EQ(info.CharacterInfo.level, "1");

    KVPMoxGameInfoManager::SaveData("Guild Name", "");
    KVPMoxGameInfoManager::SaveData("Guild Desc", "");
    // A field name that the manager does not know is passed over without an exception.
    KVPMoxGameInfoManager::SaveData("No Such Field", "x");
    EXPECT_EQ(manager.moxGameInfo().GuildInfo.guildName, "Lions");
    EXPECT_THAT(*Files::Read(path), HasSubstr(R"("guildName": "Lions")"));
    EXPECT_EQ(manager.makeBillingInfo().begin()->second, "mox");

    // Text that cannot be parsed counts as no data: the guild id falls back to its default and the
    // earlier g7 is gone.
    Files::Write(path, "not json");
    manager.Reset();
    EXPECT_EQ(manager.moxGameInfo().GuildInfo.guildId, "mox_mclient_1");
}

} // namespace
} // namespace VEXO::Sample
