/*
 * Ties the sample together: it owns the result log and hands one print handler to the billing
 * classes, the platform callbacks and each menu it opens. Whatever they print through it ends in
 * KVPResultMessagesController::PrintLog. The back key is offered to dialog, menu and web page in
 * turn, and the ending banner comes up when none takes it.
 */
#include "Sample/SampleDemo.h"

#include "Engine/Base/Console.h"
#include "Engine/Device/Device.h"
#include "Sample/AlertDialog.h"
#include "Sample/Billing.h"
#include "Sample/GameInfo.h"
#include "Sample/Menus/SectionMenus.h"
#include "Sample/SampleConfig.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleText.h"
#include "Sample/WebTestDialog.h"
#include "Sdk/Mox.h"

namespace VEXO::Sample {

// The handler holds this object's address, and so do the copies given out below, so the demo must
// stay where it was built while they can be called. InitMox copies the handler, which is why it
// has to be set before the body runs.
KVPMoxDemo::KVPMoxDemo() : _printLog([this](const std::string& line) { _log.PrintLog(line); }) {
    InitMox();
    BillingV1::PrintLogHandler = _printLog;
    BillingV2::PrintLogHandler = _printLog;
    _printLog("curCharacterId : " + KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.characterId);
}

std::string KVPMoxDemo::VersionText() {
    const Json level = Sdk::Mox::Instance().AskPlatformHelper("getTargetSdkVersion");
    // An answer that is not an integer is shown as 0.
    return "moxVersion: 1.3.107\taosVersion: 1.6.3\taosTargetVersion: " +
           std::to_string(level.IsInteger() ? level.AsInt() : 0);
}

void KVPMoxDemo::InitMox() {
    auto& mox = Sdk::Mox::Instance();
    mox.SetServiceKeyForEditor(SampleConfig::EditorServiceKey());
    // Neither callback is ever called on a desktop; were one, it would print on the main thread.
    const auto print = _printLog;
    mox.SetAuthClosedAction([print](unsigned reason) {
        const std::string line = "AuthClosedAction " + std::to_string(reason);
        Console::Write(LogType::Log, line);
        // The line is built here and captured by value, so it is still there when the main thread
        // gets to it; the log and its listeners are then touched on that thread only.
        KVPMoxMainThread::Execute([print, line] { print(line); });
    });
    mox.SetPushDataAction([print](const std::string& data) {
        const std::string line = "SetPushDataAction " + data;
        Console::Write(LogType::Log, line);
        KVPMoxMainThread::Execute([print, line] { print(line); });
    });
}

void KVPMoxDemo::OpenSection(Section section) {
    // Indexed by the section's value, so the order must match the enum: Promotion is 2 and prints
    // "# Promotion". A new section needs an entry here and a case below, or the menu stays null.
    static constexpr const char* headers[] = {"# Service", "# Auth", "# Promotion", "# Etc"};
    _printLog(headers[static_cast<int>(section)]);
    std::shared_ptr<KVPMenu> menu;
    switch (section) {
    case Section::Service:
        menu = std::make_shared<KVPServiceMenu>();
        break;
    case Section::Auth:
        menu = std::make_shared<KVPAuthMenu>();
        break;
    case Section::Promotion:
        menu = std::make_shared<KVPPromotionMenu>();
        break;
    case Section::Etc:
        menu = std::make_shared<KVPEtcMenu>();
        break;
    }
    // Set before Show, so that the menu can print from the moment it appears.
    menu->PrintLogHandler = _printLog;
    menu->Show();
}

void KVPMoxDemo::OnBackPressed() {
    Console::Write(LogType::Log, "KVPMoxSDKDemo OnBackPressed");
    // One handler for the key: whatever is on top takes it, and nothing below it sees it.
    if (KVPAlertController::Instance().OnBackPressed() || KVPMenuController::Instance().OnBackPressed())
        return;
    // A page that exists but does not take the key lets it fall through to the ending banner.
    if (const auto web = KVPWebTestDialog::Instance(); web && web->ProcessBackKey())
        return;
    ShowEndingBanner();
}

void KVPMoxDemo::ShowEndingBanner() {
    const auto print = _printLog;
    Sdk::Mox::Instance().ShowEndingBanner({
        .Click =
            [print](const Sdk::KVPJsonResult& result) {
                // The character after the colon is a no-break space, so a search for the line with
                // a plain space does not find it.
                print("onEndingBannerClick :\u00a0" + result.result["text"].ToString());
            },
        .Failed = [print](const Sdk::KVPJsonResult& result) { print(IndentedJson(result.resultJson())); },
        .Dismiss = [print](const Sdk::KVPJsonResult&) { print("EndingBannerClosed"); },
        .Exit =
            [print](const Sdk::KVPJsonResult&) {
                print("ShowEndingBanner exitResult");
                // Only the exit answer quits; a click, a failure or a dismissal just prints.
                Device::Quit();
            },
    });
}

} // namespace VEXO::Sample
