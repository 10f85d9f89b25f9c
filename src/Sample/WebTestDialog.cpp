/*
 * Drives a web view from a test menu and prints what the view reports. Create makes a dialog over
 * the latest backdrop, stores it as the single current instance and connects the view's callbacks
 * to the print handler; Show opens a page, and menu clicks and the back key act on it. The current
 * instance is the only owning reference held here, while callbacks hold weak ones. When the view
 * reports its close, Clear resets the dialog and gives up the instance, so later calls on that
 * dialog only log that there is no view.
 */
#include "Sample/WebTestDialog.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Json.h"
#include "Sample/SampleText.h"

namespace VEXO::Sample {
namespace {

// Keeps the current dialog alive until it is closed, reset or replaced by the next Create.
std::shared_ptr<KVPWebTestDialog> instance;

void DebugLog(const std::string& message) {
    Console::Write(LogType::Log, "KVPWebTestDialog: " + message);
}

/// The addresses of the test pages, from content/config/SampleWeb.json.
const Json& WebConfig() {
    // Read once, so a change to the file shows only after a restart. A file that cannot be read
    // counts as an empty object.
    static const Json config = Json::Parse(Files::Read(Paths::Content() + "/config/SampleWeb.json").value_or("{}"));
    return config;
}

} // namespace

const std::vector<KVPWebTestDialog::ToolbarButton>& KVPWebTestDialog::ToolbarButtons() {
    // The first string of each entry is what OnClickMenu compares with, so a name changed here
    // must be changed there too.
    static const std::vector<ToolbarButton> buttons{
        {"Btn_home", "Home", 1},
        {"Btn_home2", "Home2", 1},
        {"Btn_back", "Back", 1},
        {"Btn_close", "Close", 1},
        {"Btn_load_scheme_action", "Load With Scheme Action", 2},
        {"Btn_load_web_link", "Load With Web Link", 2},
        {"Btn_load_deep_link", "Load Deep Link", 2},
        {"Btn_change_margins", "Change Margins", 2},
        {"Btn_change_sort_order", "Change Sort Order(Only PC)", 2},
    };
    return buttons;
}

KVPWebTestDialog::Backdrop::Backdrop() {
    // The newest backdrop replaces the one before it, and Create looks only at this one.
    latestBackdrop = _standing;
}

std::shared_ptr<KVPWebTestDialog> KVPWebTestDialog::Create(PrintHandler printLogHandler) {
    if (latestBackdrop.expired()) {
        DebugLog("Create() - Dialog Transform is Null");
        return nullptr;
    }
    DebugLog("Create() - Create Native Web instance");
    auto dialog = std::make_shared<KVPWebTestDialog>();
    // Replaces any earlier dialog, which lives on only if someone else holds it.
    instance = dialog;
    dialog->_webDialog = latestBackdrop;
    // The page sits above the two toolbars.
    Sdk::KVPWebSettings settings;
    const auto shown = ToolbarMargins ? ToolbarMargins() : std::nullopt;
    // The fixed margins serve both when no hook is set and when the hook has nothing to report.
    settings.Margins = shown.value_or(Sdk::KVPInset{40, 40, 40, 200});
    dialog->_webView = Sdk::KVPWeb::Create(settings);
    dialog->_printLogHandler = std::move(printLogHandler);
    if (const auto& web = dialog->_webView) {
        // Each web view reports to its own dialog, never to one made after it.
        const std::weak_ptr<KVPWebTestDialog> owner = dialog;
        // Builds a callback that puts its own prefix before the result. The prefix is copied in,
        // because the callback runs long after this call has returned; once the dialog is gone, it
        // prints nothing.
        const auto printsAs = [owner](std::string prefix) {
            return [owner, prefix](const Sdk::KVPJsonResult& result) {
                if (const auto dialog = owner.lock())
                    dialog->Print(prefix + IndentedJson(result.resultJson()));
            };
        };
        web->SetOnStartedLoadingCallback(printsAs("Started loading : "));
        web->SetOnFinishedLoadingCallback(printsAs("Finished loading : "));
        web->SetOnReceivedErrorCallback(printsAs("Received error : "));
        web->SetDismissCallback([owner](const Sdk::KVPMoxCloseResult& result) {
            // The locked pointer keeps the dialog alive through Clear, which may drop the
            // instance's reference, so that Print can still run.
            if (const auto dialog = owner.lock()) {
                // Cleared first, so that what the line shows is the closed state.
                Clear(dialog);
                dialog->Print("Closed WebView : " + IndentedJson(result.resultJson()));
            }
        });
    }
    return dialog;
}

void KVPWebTestDialog::SetOnStartedLoadingCallback(Sdk::Callback<Sdk::KVPJsonResult> action) {
    if (!_webView)
        return DebugLog("SetOnStartedLoadingCallback() - webView is Null");
    _webView->SetOnStartedLoadingCallback(std::move(action));
}

void KVPWebTestDialog::SetOnFinishedLoadingCallback(Sdk::Callback<Sdk::KVPJsonResult> action) {
    if (!_webView)
        return DebugLog("SetOnFinishedLoadingCallback() - webView is Null");
    _webView->SetOnFinishedLoadingCallback(std::move(action));
}

void KVPWebTestDialog::SetOnReceivedErrorCallback(Sdk::Callback<Sdk::KVPJsonResult> action) {
    if (!_webView)
        return DebugLog("SetOnReceivedErrorCallback() - webView is Null");
    _webView->SetOnReceivedErrorCallback(std::move(action));
}

// Wraps the action so that Clear still runs, and runs first: the action then finds this dialog no
// longer current. The action is called even if the dialog itself is already gone.
void KVPWebTestDialog::SetDismissCallback(Sdk::Callback<Sdk::KVPMoxCloseResult> action) {
    if (!_webView)
        return DebugLog("SetDismissCallback() - webView is Null");
    // A closed view must not stay the current dialog, whoever hears of the close.
    _webView->SetDismissCallback(
        [owner = weak_from_this(), action = std::move(action)](const Sdk::KVPMoxCloseResult& result) {
            if (const auto dialog = owner.lock())
                Clear(dialog);
            if (action)
                action(result);
        });
}

std::shared_ptr<KVPWebTestDialog> KVPWebTestDialog::Instance() {
    return instance;
}

// Drops the current dialog without asking its view to close; a dialog held elsewhere keeps its
// view.
void KVPWebTestDialog::Reset() {
    instance.reset();
    testCanvasShown = false;
}

void KVPWebTestDialog::Show(const std::string& url) {
    Show(Sdk::KVPWebURLRequest{url});
}

void KVPWebTestDialog::Show(const Sdk::KVPWebURLRequest& request) {
    if (_webDialog.expired())
        return DebugLog("Show() - webDialog is Null");
    // Set before the view is checked, so it can be true without a view; that is why ProcessBackKey
    // tests both.
    _showing = true;
    if (!_webView)
        return DebugLog("Show() - webView is Null");
    _webView->Show(request);
}

// Goes back one page while there is history, and closes the view when there is none. With one page
// to go back to, the first key returns to it and the second closes. Both count as handled.
bool KVPWebTestDialog::ProcessBackKey() {
    // A page that was never shown takes no key: the tester sees the menu, and the key is the menu's.
    if (!_showing || !_webView)
        return false;
    if (!GoBack())
        _webView->Close();
    return true;
}

// An unknown name does nothing, and neither does the close button without a view. The back button
// ignores GoBack's result, so unlike the back key it never closes the page.
void KVPWebTestDialog::OnClickMenu(const std::string& menu) {
    if (menu == "Btn_home")
        GoHome("home");
    else if (menu == "Btn_home2")
        GoHome("home2");
    else if (menu == "Btn_back")
        GoBack();
    else if (menu == "Btn_close" && _webView)
        _webView->Close();
    else if (menu == "Btn_load_scheme_action")
        LoadWithSchemeAction();
    else if (menu == "Btn_load_web_link")
        LoadWithWebLink();
    else if (menu == "Btn_load_deep_link")
        LoadDeepLink();
    else if (menu == "Btn_change_margins")
        ChangeMargins();
    else if (menu == "Btn_change_sort_order")
        ChangeSortOrder();
}

// The key is both the member looked up in the config and the choice of log line.
void KVPWebTestDialog::GoHome(const std::string& key) {
    if (!_webView)
        return DebugLog(key == "home" ? "GoHome() - webView is Null" : "GoHome2() - webView is Null");
    _webView->Load(WebConfig()[key].ToString());
}

// False means that nothing moved, for lack of a view or of history; ProcessBackKey closes the view
// in that case.
bool KVPWebTestDialog::GoBack() {
    if (!_webView) {
        DebugLog("GoBack() - webView is Null");
        return false;
    }
    if (!_webView->CanGoBack()) {
        DebugLog("GoBack() - Cannot go back");
        return false;
    }
    _webView->GoBack();
    return true;
}

void KVPWebTestDialog::LoadWithSchemeAction() {
    if (!_webView)
        return DebugLog("LoadWithSchemeAction() - webView is Null");
    Sdk::KVPWebURLRequest request{WebConfig()["testPageHost"].ToString() + "/web/test/scheme-action-test.html"};
    // Captures nothing, so it stays valid after this dialog is gone. It looks up the current
    // dialog when it fires; without one, the line goes to the console alone.
    const auto action = [](const std::string& scheme, const std::string& url) {
        const std::string line = "actionPerformed for Scheme '" + scheme + "', url '" + url + "'";
        DebugLog(line);
        if (instance)
            instance->Print(line);
    };
    for (const char* scheme : {"kvpMox://close", "kvpMox://moveMarket", "kvpMox://moxhost"})
        request.SetSchemeAction(scheme, action);
    _webView->Load(request);
}

void KVPWebTestDialog::LoadWithWebLink() {
    if (!_webView)
        return DebugLog("LoadWithWebLink() - webView is Null");
    Sdk::KVPWebURLRequest request{WebConfig()["testPageHost"].ToString() + "/web/test/web-link-test_190916.html"};
    // The links belong to the request, so they are added before it is loaded.
    for (const Json& link : WebConfig()["webLinks"].Items())
        request.AddWebLinkURL(link.ToString());
    _webView->Load(request);
}

void KVPWebTestDialog::LoadDeepLink() {
    if (!_webView)
        return DebugLog("LoadDeepLink() - webView is Null");
    _webView->Load(WebConfig()["testPageHost"].ToString() + "/web/test/deep_link_test_for_pc.html");
}

void KVPWebTestDialog::ChangeMargins() {
    if (!_webView)
        return DebugLog("ChangeMargins() - webView is Null");
    // Starts from the view's present settings, so that everything but the margins stays as it is.
    Sdk::KVPWebSettings settings = _webView->GetWebSettings();
    Sdk::KVPInset margins = settings.Margins.value_or(Sdk::KVPInset{});
    margins.Left += _marginsOffset;
    margins.Top += _marginsOffset;
    margins.Right += _marginsOffset;
    margins.Bottom += _marginsOffset;
    settings.Margins = margins;
    _webView->SetWebSettings(settings);
    // The sign flips after each use, so every second click undoes the one before: with an offset
    // of 10, a margin of 40 becomes 50 and then 40 again. A click without a view returns earlier
    // and leaves the sign alone.
    _marginsOffset = -_marginsOffset;
}

void KVPWebTestDialog::ChangeSortOrder() {
    if (!_webView)
        return DebugLog("ChangeSortOrder() - webView is Null");
    // Stays set through further clicks, until Clear or Reset turns it off.
    testCanvasShown = true;
    // Clicks alternate between the two orders, and isTop records which one was set last.
    _webView->SetSortOrder(isTop ? 0 : 9999);
    isTop = !isTop;
}

void KVPWebTestDialog::Print(const std::string& line) const {
    if (_printLogHandler)
        _printLogHandler(line);
}

// Logs first, since the lines depend on what is still there. Callers pass their own locked
// pointer, which keeps the dialog valid when the instance is reset.
void KVPWebTestDialog::Clear(const std::shared_ptr<KVPWebTestDialog>& dialog) {
    if (dialog->_webView)
        DebugLog("Close() - Close Native WebView");
    if (!dialog->_webDialog.expired())
        DebugLog("Close() - Close Web Dialog");
    dialog->_showing = false;
    dialog->_webView = {};
    testCanvasShown = false;
    // A newer dialog may have become current in the meantime, and closing an old one must not drop
    // it.
    if (instance == dialog)
        instance.reset();
}

} // namespace VEXO::Sample
