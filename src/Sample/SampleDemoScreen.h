#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Widgets.h"
#include "Sample/AlertDialog.h"
#include "Sample/DialogWindow.h"
#include "Sample/MenuUI.h"
#include "Sample/SampleDemo.h"
#include "Sample/SampleDemoUI.h"
#include "Sample/ScreenChange.h"
#include "Sample/WebTestDialog.h"
#include "Sample/WebTestDialogUI.h"

namespace VEXO::Sample {

/// The screen of the sample app over its root: it shows the log, the menu canvas and the dialog on top, and sends
/// clicks and the back key to them.
class SampleDemoScreen final : public Component {
public:
    KVPMoxDemo& Demo() { return *_demo; }
    KVPSampleDemoUI& MainUI() { return *_mainUI; }
    KVPMenuUI& MenuUI() { return *_menuUI; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Builds the demo screen and the menu canvas, and wires the section buttons.
    void DrawDemoUI();
    void ShowMenu();
    void ShowDialog();
    void ShowWeb();

    std::optional<KVPMoxDemo> _demo;
    std::optional<KVPSampleDemoUI> _mainUI;
    std::optional<KVPMenuUI> _menuUI;
    std::optional<KVPWebTestDialogUI> _webUI;
    /// Whether the key that went down was the back key, which acts as it comes up.
    bool _isBackDown = false;
    std::vector<Subscription> _subscriptions;
    KVPScreenChangeComponent _screenChange;
    /// The dialog on show, and its window.
    std::weak_ptr<KVPAlertDialog> _shownDialog;
    std::optional<KVPDialogWindow> _dialogWindow;
    /// The web view on show, and what listens to it.
    std::weak_ptr<KVPWebTestDialog> _shownWeb;
    Subscription _webChanges;

    Bound<Template> _pageRow{this, "pageRow"};
    Bound<Node> _demoArea{this, "demoArea"};
    Bound<Node> _webCanvas{this, "webCanvas"};
    Bound<Node> _webPanel{this, "webPanel"};
    Bound<Text> _webTitle{this, "webTitle"};
    Bound<Text> _webAddress{this, "webAddress"};
    Bound<ScrollRect> _webPage{this, "webPage"};
    Bound<Node> _dialogArea{this, "dialogArea"};
};

} // namespace VEXO::Sample
