/*
 * Switches between the crest and jersey panels and turns Cancel, Save and the back button into
 * store actions. The state decides which tab is shown first; after that the tab changes on a tap
 * or when saving the jerseys has failed. The screen keeps no record of the current tab.
 */
#include "Core/UI/Slice.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"

namespace VEXO::Game::UI {

/// Dresses the fantasy team. Cancel and Save act on both tabs together.
class CrestsJerseysScreen final : public Core::UI::Slice {
    enum class CrestsJerseysTab { Crest, Jersey };

    void OnCreate() override {
        // Cancel shares the back button's handler, so both leave the screen in the same way.
        _cancelButton->OnClick([this] { OnAndroidBackButton(); });
        _saveButton->OnClick([] { Dispatch(CrestSaveRequestedAction{}); });
        _crestTabButton->AddOnClickAction([this] { ChangeTab(CrestsJerseysTab::Crest); });
        _jerseyTabButton->AddOnClickAction([this] { ChangeTab(CrestsJerseysTab::Jersey); });
    }

    void OnScreenUpdateFinishedOneShot() override {
        ChangeTab(GetState<CrestsState>().SelectJerseyTabOnStart ? CrestsJerseysTab::Jersey : CrestsJerseysTab::Crest);
    }

    void Start() override { Subscribe<JerseysState>(&CrestsJerseysScreen::OnJerseysStoreUpdate); }

    void OnAndroidBackButton() override { Dispatch(CrestsJerseysScreenClosedAction{}); }

    // Keeps the tab button and the panels in step, with exactly one panel visible. The action for
    // the jersey tab goes out on each call for that tab, even if it is already showing.
    void ChangeTab(CrestsJerseysTab tab) {
        const bool showsJerseys = tab == CrestsJerseysTab::Jersey;
        _tabButtons->SetSelectedButton(showsJerseys ? *_jerseyTabButton : *_crestTabButton);
        _crestSelectionPanel->SetActive(!showsJerseys);
        _jerseySelectionPanel->SetActive(showsJerseys);
        if (showsJerseys)
            Dispatch(JerseysTabOpenedAction{});
    }

    void OnJerseysStoreUpdate() {
        if (!GetState<JerseysState>().FailedToSaveJerseys)
            return;
        // The jersey tab comes forward so that the failure is seen beside the kits. The error is
        // then reset, lest each later update of the store pull the user back to this tab.
        ChangeTab(CrestsJerseysTab::Jersey);
        Dispatch(ResetJerseysSaveErrorAction{});
    }

    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _saveButton{this, "saveButton"};
    Bound<TabNavigation> _tabButtons{this, "tabs"};
    Bound<TabButton> _crestTabButton{this, "crestTab"};
    Bound<TabButton> _jerseyTabButton{this, "jerseyTab"};
    Bound<Node> _crestSelectionPanel{this, "crestPanel"};
    Bound<Node> _jerseySelectionPanel{this, "jerseyPanel"};
};

VEXO_SCREEN(CrestsJerseysScreen)

} // namespace VEXO::Game::UI
