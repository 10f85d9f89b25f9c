/*
 * Leads the user through choosing a crest, kits and a manager on three tabs. The small panels
 * adapt shared selection lists to RosterUpdateState: a tap dispatches an action, and the changed
 * state redraws the panel. The screen works the same way: buttons dispatch tab changes and save
 * requests, and OnRosterUpdateChanged alone draws the tabs from the store. Its own state is just
 * how far the user has come.
 */
#include "Core/UI/Slice.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/RosterUpdate/RosterUpdateState.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/CrestsJerseys/SelectionPanels.h"
#include "Game/UI/ManagerSelection/ManagerListPanel.h"
#include "Game/UI/ManagerSelection/ManagerSummary.h"

namespace VEXO::Game::UI {

class RosterUpdateCrestSelectionPanel final : public CrestSelectionPanel {
    void SubscribeToSelection() override {
        Subscribe<RosterUpdateState>([this] { OnCrestSelectionUpdated(); });
    }
    std::int64_t SelectedCrest() const override { return GetState<RosterUpdateState>().NationalCrest; }
    // There is no separate preview here: the crest that is tapped is at once the selected one.
    std::int64_t PreviewedCrest() const override { return SelectedCrest(); }
    void SelectItem(std::int64_t crestId) override { Dispatch(RosterUpdateNewCrestSelectedAction{crestId}); }
};

class RosterUpdateJerseySelectionPanel final : public JerseySelectionPanel {
    void SubscribeToSelection() override {
        Subscribe<RosterUpdateState>([this] { OnJerseySelectionUpdated(); });
    }
    KitSlots SelectedJerseys() const override { return GetState<RosterUpdateState>().NationalJersey; }
    // Changes one slot and leaves the others to the store, which holds the whole set.
    void PutInSlot(int slotNumber, std::int64_t kitId) override {
        Dispatch(RosterUpdateNewJerseySelectedAction{slotNumber, kitId});
    }
};

// Passes taps on to the store and shows nothing of the choice itself; RosterUpdateManagerItem does
// that.
class RosterUpdateManagerSelectionPanel final : public Core::UI::ComponentEx {
    void Start() override {
        Observe(_managers->ManagerTapped, [](std::int64_t id) { Dispatch(RosterUpdateNewManagerSelectedAction{id}); });
    }

    Bound<ManagerListPanel> _managers{this, "managers"};
};

class RosterUpdateManagerItem final : public Core::UI::ComponentEx {
    void Start() override { Subscribe<RosterUpdateState>(&RosterUpdateManagerItem::ShowManager); }

    void ShowManager() {
        const std::int64_t managerId = GetState<RosterUpdateState>().NationalManager;
        // The layout decides by this flag what to show. The summary below is set in either case,
        // so it does not keep a manager who is no longer chosen.
        GetNode().Set("hasManager", managerId != NothingChosen);
        _summary->SetManager(managerId);
    }

    Bound<ManagerSummary> _summary{this, "summary"};
};

/// Step 2: the crest, the kits and the manager, each saved before the next tab opens. The store decides which tab
/// shows; a tab can be tapped once the wizard has led there.
class RosterUpdateNationalTeamSelectionScreen final : public Core::UI::Slice {
    using enum NationalTeamTab;

    void Start() override {
        // Going back a tab moves the store's tab too, so that the next change of the state (another crest tapped)
        // does not throw the user forward again; select on that tab then saves it and moves on as after any save.
        _previousButton->OnClick([] { OpenTab(State().CurrentNationalTeamTab == Manager ? Jersey : Crest); });
        _selectButton->OnClick([this] { SaveOpenTab(); });
        // A tab's enum value is its index among the buttons and the panels, so all three must keep
        // the same order.
        for (const NationalTeamTab tab : {Crest, Jersey, Manager})
            _tabNavigation->Buttons().at(static_cast<int>(tab))->AddOnClickAction([tab] { OpenTab(tab); });

        // Dispatched before subscribing, so that a tab left in the store by an earlier visit is
        // not counted in _furthestTabIndex.
        OpenTab(Crest);
        Subscribe<RosterUpdateState>(&RosterUpdateNationalTeamSelectionScreen::OnRosterUpdateChanged);
        Subscribe<JerseysState>(&RosterUpdateNationalTeamSelectionScreen::OnJerseysStoreUpdate);
    }

    static const RosterUpdateState& State() { return GetState<RosterUpdateState>(); }
    static void OpenTab(NationalTeamTab tab) { Dispatch(RosterUpdateNationalTeamChangeTabAction{tab}); }

    static bool HasChoice(NationalTeamTab tab) {
        if (tab == Jersey)
            return std::ranges::count(State().NationalJersey, NothingChosen) == 0;
        return (tab == Crest ? State().NationalCrest : State().NationalManager) != NothingChosen;
    }

    void OnRosterUpdateChanged() {
        const NationalTeamTab tab = State().CurrentNationalTeamTab;
        const int openIndex = static_cast<int>(tab);
        // This only grows. Going back from index 2 to index 1 gives max(2, 1) = 2, so the later
        // tab can still be tapped.
        _furthestTabIndex = std::max(_furthestTabIndex, openIndex);

        const auto& buttons = _tabNavigation->Buttons();
        for (int index = 0; index < std::ssize(buttons); ++index) {
            _panels->at(index).SetActive(index == openIndex);
            // The flag is true for tabs not reached yet. With the open index 0 and the furthest 1,
            // tab 1 gets false and tab 2 gets true.
            if (index != openIndex)
                _tabNavigation->SetButtonActivity(buttons[index], index > _furthestTabIndex);
            else
                buttons[index]->SetButtonActivity(false);
        }
        _tabNavigation->SetSelectedButton(buttons.at(openIndex));
        _previousButton->SetActive(tab != Crest);
        // Both are needed: the store must be ready for a selection, and the open tab must have its
        // choice made.
        _selectButton->SetInteractable(State().ReadyToSelect && HasChoice(tab));
    }

    void OnJerseysStoreUpdate() {
        // Other changes of the jerseys are ignored; a failed save leads back to the kits, from
        // whichever tab is open.
        if (!GetState<JerseysState>().FailedToSaveJerseys)
            return;
        OpenTab(Jersey);
        // The error is cleared once handled, or the next change of JerseysState would pull the
        // user back to the kits again.
        Dispatch(ResetJerseysSaveErrorAction{});
        // What a subscriber dispatches is not announced.
        OnRosterUpdateChanged();
    }

    void SaveOpenTab() {
        // Tested again on the click, since the button's look is only as recent as the last redraw.
        if (!State().ReadyToSelect)
            return;
        // The requests carry no ids, because the choices are already in the store. The next tab is
        // not opened here either; that comes as a change of the state.
        switch (State().CurrentNationalTeamTab) {
        case Crest:
            return Dispatch(RosterUpdateNationalTeamSaveCrestRequestAction{});
        case Jersey:
            return Dispatch(RosterUpdateNationalTeamSaveJerseyRequestAction{});
        case Manager:
            return Dispatch(RosterUpdateNationalTeamSaveManagerRequestAction{});
        }
    }

    Bound<Button> _previousButton{this, "previousButton"};
    Bound<Button> _selectButton{this, "selectButton"};
    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    /// In the order of the tabs.
    Bound<std::vector<Node>> _panels{this, "panels"};
    int _furthestTabIndex = 0;
};

VEXO_COMPONENT(RosterUpdateCrestSelectionPanel)
VEXO_COMPONENT(RosterUpdateJerseySelectionPanel)
VEXO_COMPONENT(RosterUpdateManagerSelectionPanel)
VEXO_COMPONENT(RosterUpdateManagerItem)
VEXO_SCREEN(RosterUpdateNationalTeamSelectionScreen)

} // namespace VEXO::Game::UI
