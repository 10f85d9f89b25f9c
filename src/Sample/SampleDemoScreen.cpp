/*
 * Connects the demo to what is on screen. Start builds the demo, then the UI that reads its log,
 * then the subscriptions; from there on, changes in the log, the menus and the dialogs call the
 * matching Show method, which reads the current state afresh rather than being told what changed.
 * Update polls the screen's configuration, and key events lead to the demo's back handling.
 */
#include "Sample/SampleDemoScreen.h"

#include "Engine/Base/Console.h"
#include "Engine/Device/EngineInfo.h"

#include "Engine/Scene/Input.h"
#include "Sample/AlertDialog.h"
#include "Sdk/Local/LocalWeb.h"

namespace VEXO::Sample {

// Needs _demo, whose log the main UI takes, and makes _menuUI and _webUI, which the Show methods
// use without a check. It must therefore run between the two in Start.
void SampleDemoScreen::DrawDemoUI() {
    _mainUI.emplace(*_demoArea, _demo->Log(), KVPMoxDemo::Title, KVPMoxDemo::VersionText());
    // Each section button gets its one listener here, and only here.
    using enum KVPMoxDemo::Section;
    _mainUI->AddOnClickListenerForServiceMenu([this] { _demo->OpenSection(Service); });
    _mainUI->AddOnClickListenerForAuthMenu([this] { _demo->OpenSection(Auth); });
    _mainUI->AddOnClickListenerForPromotionMenu([this] { _demo->OpenSection(Promotion); });
    _mainUI->AddOnClickListenerForEtcMenu([this] { _demo->OpenSection(Etc); });

    _menuUI.emplace(*_demoArea);
    // Made here once, so each toolbar button has one listener.
    _webUI.emplace(*_demoArea, [this] { ShowWeb(); });
}

void SampleDemoScreen::Start() {
    Console::Write(LogType::Log, Device::EngineVersion());
    _demo.emplace();
    DrawDemoUI();
    // A web page that was opened or closed is noticed here through the log: any new line makes
    // ShowWeb look again.
    _subscriptions.push_back(_demo->Log().Changed.Subscribe([this] { ShowWeb(); }));
    _subscriptions.push_back(KVPMenuController::Instance().Changed.Subscribe([this] { ShowMenu(); }));
    _subscriptions.push_back(KVPAlertController::Instance().Changed.Subscribe([this] { ShowDialog(); }));
    // The one handler of the back key, which acts when the key comes up.
    const auto keys = GetNode().AddComponent<KVPInputEventComponent>();
    keys->OnKeyDown = [this] { _isBackDown = Input::IsBackHeld(); };
    keys->OnKeyUp = [this] {
        // Reading the flag also clears it, so one press gives one OnBackPressed, and a key
        // released without a recorded back press does nothing.
        if (std::exchange(_isBackDown, false))
            _demo->OnBackPressed();
    };
    // A turned or resized screen places the dialog again.
    _screenChange.OnScreenConfigurationChanged = [this](const KVPScreenConfiguration& configuration) {
        if (_dialogWindow) {
            Console::Write(LogType::Log, "Dialog onConfigurationChanged");
            _dialogWindow->DispatchScreenOrientationConfigurationChanged(configuration.Orientation());
        }
        _menuUI->DispatchScreenOrientationConfigurationChanged(configuration.Orientation());
    };
    // Changes made before the subscriptions were not heard, so each view is brought up to date
    // once by hand.
    ShowMenu();
    ShowDialog();
    ShowWeb();
}

void SampleDemoScreen::Update() {
    _screenChange.Check(KVPScreenConfiguration::FromScreen());
}

void SampleDemoScreen::OnDestroy() {
    // The menu and dialog controllers are reached through Instance() and can outlive this
    // component, while the subscribed lambdas hold its address.
    _subscriptions.clear();
}

void SampleDemoScreen::ShowMenu() {
    const auto& menus = KVPMenuController::Instance();
    if (!menus.IsShowing()) {
        _menuUI->Hide();
        return;
    }
    _menuUI->Show();
    _menuUI->SetAction(menus.Labels());
}

void SampleDemoScreen::ShowDialog() {
    const auto dialog = KVPAlertController::Instance().Top();
    // Changed can be raised while the same dialog stays on top; its window is then kept as it is.
    // When B opens over A, A's window is dropped, and A gets a new one once B is gone.
    if (dialog == _shownDialog.lock())
        return;
    _shownDialog = dialog;
    _dialogWindow.reset();
    if (dialog)
        _dialogWindow.emplace(*_dialogArea, dialog);
}

void SampleDemoScreen::ShowWeb() {
    const auto dialog = KVPWebTestDialog::Instance();
    // This method runs on every log change, so it subscribes only when the dialog is a different
    // one. Otherwise subscriptions would be renewed with each line.
    if (dialog != _shownWeb.lock()) {
        _shownWeb = dialog;
        _webChanges = {};
        if (const auto web = dialog ? std::dynamic_pointer_cast<Sdk::LocalWeb>(dialog->WebView().Shared()) : nullptr)
            _webChanges = web->Changed.Subscribe([this] { ShowWeb(); });
    }
    // Null without a dialog, or when its web view is not a LocalWeb; the canvas is then hidden and
    // the rest skipped.
    const auto web = dialog ? std::dynamic_pointer_cast<Sdk::LocalWeb>(dialog->WebView().Shared()) : nullptr;
    _webUI->ShowExtraCanvas(KVPWebTestDialog::IsTestCanvasShown());
    _webUI->SetShown(web && web->IsShowing());
    _webCanvas->SetActive(web && web->IsShowing());
    if (!web || !web->IsShowing())
        return;
    _webTitle->SetText(web->Page().Title);
    _webAddress->SetText(web->Address());
    const Node content = _webPage->Content();
    // The rows are rebuilt from the page on each call; without this, the blocks of earlier calls
    // would pile up.
    content.DestroyChildren();
    for (const auto& block : web->Page().Blocks)
        Text(_pageRow->Instantiate(content)).SetText(block.IsHeading ? "# " + block.Text : block.Text);
    // The page keeps to the web view's margins, in canvas units.
    const auto margins = web->GetWebSettings().Margins.value_or(Sdk::KVPInset{40, 40, 40, 200});
    const RectTransform panel(*_webPanel);
    const Vector2 room = RectTransform(*_webCanvas).Size();
    // With both anchors in the lower left corner, size and position are plain canvas units from
    // there. A canvas of 1000 by 800 with margins of 40 left, right and top and 200 at the bottom
    // gives a panel of 920 by 560 at (40, 200).
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetSize({room.X - static_cast<float>(margins.Left + margins.Right),
                   room.Y - static_cast<float>(margins.Top + margins.Bottom)});
    panel.SetAnchoredPosition({static_cast<float>(margins.Left), static_cast<float>(margins.Bottom)});
}

VEXO_COMPONENT(SampleDemoScreen)

} // namespace VEXO::Sample
