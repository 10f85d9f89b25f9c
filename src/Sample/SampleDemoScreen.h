#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Widgets.h"
#include "Sample/AlertDialog.h"
#include "Sample/SampleDemo.h"
#include "Sample/WebTestDialog.h"

namespace VEXO::Sample {

/// The screen of the sample app over its root: it shows the log, the menu canvas and the dialog on top, and sends
/// clicks and the back key to them.
class SampleDemoScreen final : public Component {
public:
    KVPMoxDemo& Demo() { return *_demo; }

private:
    void Start() override;
    void OnDestroy() override;

    void ShowLog();
    void ShowMenu();
    void ShowDialog();
    void ShowWeb();

    std::optional<KVPMoxDemo> _demo;
    std::vector<Subscription> _subscriptions;
    /// The dialog whose fields are on show, to copy what is typed into them.
    std::weak_ptr<KVPAlertDialog> _shownDialog;
    std::vector<InputField> _shownFields;
    /// The web view on show, and what listens to it.
    std::weak_ptr<KVPWebTestDialog> _shownWeb;
    Subscription _webChanges;

    Bound<Template> _logRow{this, "logRow"};
    Bound<Template> _menuButton{this, "menuButton"};
    Bound<Template> _inputField{this, "inputField"};
    Bound<Template> _choice{this, "choice"};
    Bound<Template> _choiceRow{this, "choiceRow"};
    Bound<Text> _title{this, "title"};
    Bound<Text> _version{this, "version"};
    Bound<Button> _clearButton{this, "clearButton"};
    Bound<Button> _blankButton{this, "blankButton"};
    Bound<Toggle> _lineSwitch{this, "lineSwitch"};
    Bound<Toggle> _timeSwitch{this, "timeSwitch"};
    Bound<ScrollRect> _log{this, "log"};
    Bound<Button> _serviceButton{this, "serviceButton"};
    Bound<Button> _authButton{this, "authButton"};
    Bound<Button> _promotionButton{this, "promotionButton"};
    Bound<Button> _etcButton{this, "etcButton"};
    Bound<Node> _menuCanvas{this, "menuCanvas"};
    Bound<Button> _menuOutside{this, "menuOutside"};
    Bound<ScrollRect> _menuList{this, "menuList"};
    Bound<Button> _menuBack{this, "menuBack"};
    Bound<Template> _toolbarButton{this, "toolbarButton"};
    Bound<Node> _webCanvas{this, "webCanvas"};
    Bound<Node> _testCanvas{this, "testCanvas"};
    Bound<Node> _webPanel{this, "webPanel"};
    Bound<Text> _webTitle{this, "webTitle"};
    Bound<Text> _webAddress{this, "webAddress"};
    Bound<ScrollRect> _webPage{this, "webPage"};
    Bound<Node> _toolbar1{this, "toolbar1"};
    Bound<Node> _toolbar2{this, "toolbar2"};
    Bound<Node> _dialogCanvas{this, "dialogCanvas"};
    Bound<Text> _dialogTitle{this, "dialogTitle"};
    Bound<Text> _dialogMessage{this, "dialogMessage"};
    Bound<ScrollRect> _dialogInputs{this, "dialogInputs"};
    Bound<Button> _dialogNegative{this, "dialogNegative"};
    Bound<Button> _dialogPositive{this, "dialogPositive"};
};

} // namespace VEXO::Sample
