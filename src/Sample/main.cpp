/*
 * Starts the sample either in a window, where the stage runs its own loop, or without one, where
 * Walk drives the screen and saves pictures. Run sets up the data folder, platform, stage, sample
 * server and scripted answers in that order, since the later ones lean on the earlier, and only
 * then loads the screen. Walk reaches the menus by their labels and turns the frame loop by hand,
 * so its steps depend on which menu the step before left open.
 */
#include "Engine/Base/CommandLine.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Platform.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/SampleDemoScreen.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleServer.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Local/ScriptedAnswers.h"
#include "Sdk/Mox.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace VEXO;
using namespace VEXO::Sample;

namespace {

constexpr auto Usage = R"(Usage: vexo-sample [--data-dir FOLDER] [--pictures FOLDER]

  --data-dir FOLDER  where the game-info record and the INI files are kept
  --pictures FOLDER  without a window: walk every menu and save a picture of each in FOLDER
  --help             this text
)";

// An empty string means that the option was not given; Run tells the two modes apart by whether
// Pictures is empty.
struct Options {
    std::string DataDirectory;
    std::string Pictures;
    bool WantsHelp = false;
};

Options ParseOptions(const std::vector<std::string>& arguments) {
    Options options;
    CommandLine()
        .Flag("--help", options.WantsHelp)
        .Flag("-h", options.WantsHelp)
        .Value("--data-dir", options.DataDirectory)
        .Value("--pictures", options.Pictures)
        .Parse(arguments);
    return options;
}

/// Walks the sections without a window, as a developer would, and saves a picture of every menu and dialog.
class Walk {
public:
    // Keeps references to the stage and the screen, so both must outlive the walk.
    Walk(Stage& stage, SampleDemoScreen& screen, std::string folder)
        : _stage(stage), _screen(screen), _folder(std::move(folder)) {}

    void Run() {
        using enum KVPMoxDemo::Section;
        Picture("SampleDemo");
        Section(Service, "SampleServiceMenu");
        Visit({{"[Windows] Execution Info", "SampleExecutionInfoMenu"}, {"Methinks", "SampleMethinksMenu"}});
        Choose("Country & Locale", "SampleCountryAndLocaleMenu");
        Visit({{"Set Country", "SampleSetCountryMenu"}, {"Set Locale", "SampleSetLocaleMenu"}});
        // Visit comes back only as far as the menu it started from, so one more step back is
        // needed before an item of the Service menu can be chosen.
        KVPMenuController::Instance().Back();
        Choose("Customer Center", "SampleCustomerCenterMenu");
        Choose("Show Plate", "SamplePlateMenu");
        // Two levels up: from the plate menu to Customer Center, and from there to the Service
        // menu, which holds Board.
        KVPMenuController::Instance().Back();
        KVPMenuController::Instance().Back();
        Choose("Board", "SampleBoardMenu");
        Choose("Show Web", "SampleWebMenu");
        Choose("Show In App WebView", "SampleInAppWebViewMenu");
        Choose("In App WebView With URL", "SampleInAppWebView");
        _screen.Demo().OnBackPressed();
        Section(Promotion, "SamplePromotionMenu");
        Choose("Zorvi", "SampleZorviMenu");
        Choose("Show Zorvi", "SampleZorviDialog");
        // The dialog is dismissed with its negative button, so that the walk can go on to the next
        // section.
        if (const auto dialog = KVPAlertController::Instance().Top())
            dialog->PressNegative();
        Section(Auth, "SampleAuthMenu");
        Choose("Login", "SampleLoginMenu");
        Choose("Login by Type", "SampleLoginByTypeMenu");
        Choose("Guest", "SampleGuestLogin");
        // Opening the section again leaves the nested login menus in one step. The picture needs a
        // name of its own, or it would be saved to the same path as the first.
        Section(Auth, "SampleAuthMenuAgain");
        Choose("Social", "SampleSocialMenu");
        Visit({{"GameCenter", "SampleGameCenterMenu"},
               {"Facebook", "SampleFacebookMenu"},
               {"Twitter", "SampleTwitterMenu"}});
        Choose("Kakao", "SampleKakaoMenu");
        Visit({{"Set Kakao Options", "SampleKakaoOptionsMenu"}, {"Kakao Guild Chat", "SampleKakaoGuildChatMenu"}});
        Choose("Get Kakao Invitable Friend List", "SampleKakaoInvitableFriends");
        // Choose throws unless a menu is showing, so the current one is shown again before the
        // next pick.
        Reopen();
        Choose("Send Kakao Invite Message", "SampleKakaoInviteMenu");
        Section(Etc, "SampleEtcMenu");
        Choose("Billing", "SampleBillingMenu");
        Choose("Payment", "SamplePaymentMenu");
        Choose("Payment With Payload", "SamplePaymentProducts");
        Choose("com.kalvor.platform.sdk.item002", "SampleQuantityDialog");
        // Types a quantity of 3 into the dialog's first input and confirms it. The text must be
        // set before the press, which is what submits it.
        if (const auto dialog = KVPAlertController::Instance().Top()) {
            dialog->Params.InputItems->at(0)->Text = "3";
            dialog->PressPositive();
        }
        // The payment is checked by the sample server, whose answer takes more than the few frames
        // that Picture allows.
        Settle("SamplePaymentVerified");
        Section(Etc, "SampleEtcMenuForStore");
        Choose("Billing", "SampleBillingMenuAgain");
        Visit({{"Products", "SampleProductsMenu"},
               {"Restore", "SampleRestoreMenu"},
               {"Management", "SampleManagementMenu"},
               {"[I] AppleStore Promoting In App Purchases", "SampleStorePromotionMenu"},
               {"Rezov Set Debug Stage Mode", "SampleDebugStageMenu"}});
        Choose("Payment", "SamplePaymentMenuAgain");
        Choose("Simulate Promo Payment", "SampleSimulatePromoMenu");
        KVPMenuController::Instance().Back();
        Choose("Payment V2", "SamplePaymentV2Menu");
        Choose("Payment V2 With None", "SamplePaymentV2Dialog");
        // Cancels the payment dialog, so this part of the walk buys nothing.
        if (const auto dialog = KVPAlertController::Instance().Top())
            dialog->PressNegative();
        Section(Etc, "SampleEtcMenuAgain");
        Choose("SDK Version", "SampleSdkVersion");
        Reopen();
        Visit({{"Target Share", "SampleTargetShareMenu"},
               {"Request Permission", "SamplePermissionMenu"},
               {"KVLog", "SampleKVLogMenu"},
               {"[A] Ad Message Policy", "SampleAdMessagePolicyMenu"}});
        Choose("Push", "SamplePushMenu");
        Visit({{"Push Setting", "SamplePushSettingMenu"},
               {"Local Push", "SampleLocalPushMenu"},
               {"Device Notification Settings", "SampleDeviceNotificationMenu"}});
        KVPMenuController::Instance().Back();
        Choose("KVLog", "SampleKVLogMenuAgain");
        Choose("[P] Set Input Log Level Field", "SampleInputLogLevelMenu");
        KVPMenuController::Instance().Back();
        KVPMenuController::Instance().Back();
        Choose("EventKeys", "SampleEventKeysMenu");
        Choose("Send CustomEvent_2", "SampleCustomEventDialog");
        if (const auto dialog = KVPAlertController::Instance().Top())
            dialog->PressNegative();
        Section(Etc, "SampleEtcMenuOnceMore");
        Choose("Game Info", "SampleGameInfoMenu");
        Choose("Set Guild Info", "SampleSetGuildInfoMenu");
        KVPMenuController::Instance().Back();
        Choose("Set Character Info", "SampleSetCharacterInfoMenu");
        Choose("Set Nickname", "SampleInputDialog");
        if (const auto dialog = KVPAlertController::Instance().Top()) {
            dialog->Params.InputItems->at(0)->Text = "Striker";
            dialog->PressPositive();
        }
        // Gives the confirmed nickname a few frames to take effect before the record is pictured.
        Frames(4);
        Picture("SampleGameInfoRecord");
        // The controls are switched back off after their one picture, so the later pictures show
        // the log as it was before.
        SwitchLogControls(true);
        Picture("SampleLogWithTimeAndLines");
        SwitchLogControls(false);
        // Create gives a dialog only while a Backdrop stands, so this step needs the screen's
        // interface to be up.
        KVPWebTestDialog::Create(_screen.Demo().PrintLog())->Show("https://pages.sample.invalid/home.html");
        Picture("SampleWebTestDialog");
        // The same back press does two things in turn: with the page open it goes to the web view,
        // and the next one, with the page gone, leads to the ending banner.
        _screen.Demo().OnBackPressed();
        Picture("SampleWebViewClosed");
        _screen.Demo().OnBackPressed();
        Frames(4);
        Picture("SampleEndingBanner");
    }

private:
    // Each turn handles the platform's events and then runs one frame, as there is no stage loop
    // to do it in this mode.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            Platform::PumpEvents(TimeSpan::FromMilliseconds(2));
            FrameLoop::RunFrame();
        }
    }
    /// The log's time column and row backgrounds, through their toggles.
    void SwitchLogControls(bool isOn) {
        for (const char* name : {"VisibleItemDecoration_Btn", "VisibleTime_Btn"})
            Toggle(_screen.GetNode().Find(name)).SetIsOn(isOn);
    }
    // Six frames pass first, so that a menu or dialog just opened is laid out and drawn before the
    // shot. The name is printed only after the save has returned.
    void Picture(const std::string& name) {
        Frames(6);
        _stage.SaveScreenshot(_folder + "/" + name + ".png");
        fmt::print("{}.png\n", name);
    }
    /// Lets the sample server's answers come, for at most five seconds.
    void Settle(const std::string& picture) {
        // Stops early once the newest log message ends with "verify". Otherwise 300 turns of 15 ms
        // make 4.5 seconds, besides the frames' own time, and the picture is taken all the same.
        for (int frame = 0; frame < 300 && !_screen.Demo().Log().Messages().back().ends_with("verify"); ++frame) {
            Platform::PumpEvents(TimeSpan::FromMilliseconds(15));
            FrameLoop::RunFrame();
        }
        Picture(picture);
    }
    void Section(KVPMoxDemo::Section section, const std::string& picture) {
        _screen.Demo().OpenSection(section);
        Picture(picture);
    }
    /// Opens each sub-menu of the menu shown, and comes back.
    void Visit(const std::vector<std::pair<std::string, std::string>>& subMenus) {
        // Each sub-menu must be exactly one level down, since a single step back has to land on
        // the menu that holds the next label.
        for (const auto& [label, picture] : subMenus) {
            Choose(label, picture);
            KVPMenuController::Instance().Back();
        }
    }
    void Reopen() {
        auto& menus = KVPMenuController::Instance();
        menus.ShowMenu(menus.CurrentMenu());
    }
    // Picks an item by its exact label and pictures the result. A missing label or a hidden menu
    // throws, which ends the walk at the step that went astray instead of saving wrong pictures.
    void Choose(const std::string& label, const std::string& picture) {
        auto& menus = KVPMenuController::Instance();
        const auto& labels = menus.Labels();
        const auto found = std::find(labels.begin(), labels.end(), label);
        if (!menus.IsShowing() || found == labels.end())
            throw InvalidOperationError("the menu has no item " + label);
        // The distance from the start is the item's index, so the third label clicks item 2; of
        // two equal labels the first is taken.
        menus.Click(static_cast<std::size_t>(found - labels.begin()));
        Picture(picture);
    }

    Stage& _stage;
    SampleDemoScreen& _screen;
    std::string _folder;
};

void Run(const Options& options) {
    // A variable counts as soon as it is set, even to an empty string. The check comes before the
    // platform is made, so the user gets a plain message about --pictures.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
    if (options.Pictures.empty() && !hasDisplay)
        throw InvalidOperationError("there is no display: say where the pictures go with --pictures");
    // Set before anything below is made, so that no file is looked for in the default folder
    // first.
    if (!options.DataDirectory.empty())
        Paths::SetDataDirectory(options.DataDirectory);

    // The locals from here on are destroyed in reverse order: the screen goes first, then the
    // dispatcher and the attachment, and the server, stage and platform last.
    const Platform platform(options.Pictures.empty() ? Platform::Display::Window : Platform::Display::None);
    Stage stage;
    const SampleGameServerHost server;
    const auto scripted = MakeRef<Sdk::ScriptedPlatform>();
    // The server must already be up to give its address, and the answer is in place before the
    // platform is attached, so the first question about it finds it.
    scripted->Answers().Set("GetMoxSampleServerUrl", {.result = server.Url()});
    // The attachment and the dispatcher are held in named variables because a Subscription dropped
    // at once would not last through the run.
    const Subscription attachment = Sdk::Mox::Instance().Attach(scripted);
    const Subscription dispatcher = KVPMoxMainThread::Initialize();
    const auto screen = Template::Load("SampleDemoScreen").Instantiate<SampleDemoScreen>(Node::Canvas());
    if (options.Pictures.empty()) {
        stage.Run();
    } else {
        // One frame runs before the walk, so that the new screen has started by the time its menus
        // are used.
        FrameLoop::RunFrame();
        Walk(stage, *screen, options.Pictures).Run();
    }
    // Called while the screen, the platform and the server still stand. An exception from the walk
    // or the stage skips it.
    KVPMoxGameInfoManager::Instance().OnApplicationQuit();
}

} // namespace

int main(int argc, char** argv) {
    return CommandLine::Run("vexo-sample", argc, argv, [](const std::vector<std::string>& arguments) {
        // Help wins over the other options: with --help nothing is started, even when --pictures
        // is given too.
        const Options options = ParseOptions(arguments);
        options.WantsHelp ? fmt::print("{}", Usage) : Run(options);
    });
}
