#include "Core/UI/IInputProvider.h"
#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/SquadManagement/SquadManagementSelectors.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanel.h"
#include "Game/UI/MatchTactics/RollbackConfirmation.h"
#include "Game/UI/MatchTactics/TeamTacticsPanel.h"
#include "Game/UI/SquadManagement/SquadPresets.h"

namespace VEXO::Game::UI {

namespace {

/// Lies over the tactic's button, and takes a new name for the slot. Renaming ends, and saves, with its button, the
/// return key or a press anywhere else; the back key drops what was typed. The button below goes on showing the stored
/// name until the server has agreed.
class TacticRenameField final : public Core::UI::ComponentEx {
public:
    bool IsRenaming() const { return _tacticRenameActive; }

    void CancelRenaming() {
        _tacticRenameActive = false;
        GetNode().Set("renaming", false);
    }

private:
    void Start() override {
        _renameButton->OnClick([this] { _tacticRenameActive ? EndRenaming() : BeginRenaming(); });
        _inputField->OnSubmit([this](const std::string&) { EndRenaming(); });
        _eraseButton->OnClick([this] {
            _inputField->SetText("");
            _inputField->Focus();
        });
    }

    void Update() override {
        if (_inputProvider->HasPointerPressBegan() && !_inputProvider->IsPointerOverRect(GetNode()))
            EndRenaming();
    }

    void BeginRenaming() {
        const auto squad = GetState<CurrentTeamDerivativeState>().Squad;
        if (!squad)
            return;
        _tacticRenameActive = true;
        GetNode().Set("renaming", true);
        _inputField->SetText(GetTacticText(*squad, squad->LatestTacticId()));
        _inputField->Focus();
    }

    void EndRenaming() {
        if (!std::exchange(_tacticRenameActive, false))
            return;
        GetNode().Set("renaming", false);
        const std::string name = _inputField->GetText();
        if (Strings::Trim(name).empty())
            return;
        const auto& current = GetState<CurrentTeamDerivativeState>();
        Dispatch(SaveTacticNameAction{current.Team->Tid(), current.Team->SelectedSquad(), current.Squad->Id(),
                                      current.Squad->LatestTacticId(), name});
    }

    Bound<InputField> _inputField{this, "nameField"};
    Bound<Button> _renameButton{this, "renameButton"};
    Bound<Button> _eraseButton{this, "eraseButton"};
    bool _tacticRenameActive = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

/// The pitch and the bench, with a way back to the saved formation.
class MatchTacticsFormationsPanel final : public Core::UI::ComponentEx {
public:
    void FinishAnimations() const { _field->FinishAnimations(); }

    /// The flow finds out whether there is anything to save.
    void SaveData() const {
        FinishAnimations();
        if (const auto team = GetState<CurrentTeamDerivativeState>().Team)
            Dispatch(SaveFormationRequestedAction{ShownSquad::Own().Squad, team->Tid()});
    }

private:
    void Start() override {
        _resetButton->OnClick([this] { ShowResetConfirmationPopup().Forget(); });
        Observe(SquadManagementSelectors::SelectCurrentModifiedTeamSquadDataStatus(Registry()),
                [this](bool isModified) { _resetButton->SetInteractable(isModified); });
    }

    Task<> ShowResetConfirmationPopup() {
        if ((co_await OpenPopup(RollbackConfirmation())).IsConfirmed())
            Dispatch(MatchTacticsFormationResetAction{});
    }

    Bound<FieldBase> _field{this, "field"};
    Bound<Button> _resetButton{this, "resetButton"};
};

/// Team tactics, formation and personal instructions. A tab is saved when it, its preset, its slot or the screen is
/// left.
class MatchTacticsScreen final : public Core::UI::Slice {
    enum class Tab { TeamTactics, Formation, PersonalTactics };

    void Start() override {
        _teamTacticsTabButton->AddOnClickAction([this] { SwitchTab(Tab::TeamTactics); });
        _formationTabButton->AddOnClickAction([this] { SwitchTab(Tab::Formation); });
        _personalTacticsTabButton->AddOnClickAction([this] { SwitchTab(Tab::PersonalTactics); });
        Observe(_tacticsDropdown->TacticPressed, &MatchTacticsScreen::OnLeavingTactic);
        Observe(_presets->Leaving, &MatchTacticsScreen::OnLeavingTactic);
    }

    /// Whatever opened over it, the list of slots is shut on its return.
    void OnShow() override {
        Slice::OnShow();
        if (_tacticsDropdown->IsOpen())
            _tacticsDropdown->Close();
    }

    void OnAndroidBackButton() override {
        if (_tacticsDropdown->IsOpen())
            return _tacticsDropdown->Close();
        if (_rename->IsRenaming())
            return _rename->CancelRenaming();
        SaveData();
        NavigateBack();
    }

    void SwitchTab(Tab tab) {
        SaveData();
        if (_currentTab == Tab::PersonalTactics)
            _personalTacticsPanel->SelectFirstPlayer();
        _currentTab = tab;
        _teamTacticsTabPanel->SetActive(tab == Tab::TeamTactics);
        _formationPanel->SetActive(tab == Tab::Formation);
        _personalTacticsPanel->SetActive(tab == Tab::PersonalTactics);
    }

    /// A change of slot or preset saves the formation by itself.
    void OnLeavingTactic() const {
        if (_currentTab == Tab::Formation)
            _formationPanel->FinishAnimations();
        else
            SaveData();
    }

    void SaveData() const {
        switch (_currentTab) {
        case Tab::TeamTactics:
            return _teamTacticsTabPanel->SaveData();
        case Tab::Formation:
            return _formationPanel->SaveData();
        case Tab::PersonalTactics:
            return _personalTacticsPanel->SaveData();
        }
    }

    Bound<TacticsDropdownController> _tacticsDropdown{this, "tacticsDropdown"};
    Bound<TacticRenameField> _rename{this, "rename"};
    Bound<SquadPresets> _presets{this, "presets"};
    Bound<TabButton> _teamTacticsTabButton{this, "teamTacticsTab"};
    Bound<TabButton> _formationTabButton{this, "formationTab"};
    Bound<TabButton> _personalTacticsTabButton{this, "personalTacticsTab"};
    Bound<TeamTacticsPanel> _teamTacticsTabPanel{this, "teamTacticsPanel"};
    Bound<MatchTacticsFormationsPanel> _formationPanel{this, "formationPanel"};
    Bound<PersonalTacticsPanel> _personalTacticsPanel{this, "personalTacticsPanel"};
    Tab _currentTab = Tab::TeamTactics;
};

/// The way to the tactics screen, with the name of the tactic in use.
class MatchTacticsButton final : public Core::UI::ComponentEx {
    void Start() override {
        HubView::OnGuardedClick(Button(GetNode()), [] { Navigate(ScreenNames::MatchTacticsScreen); });
        Subscribe<CurrentTeamDerivativeState>([this] {
            if (const auto squad = GetState<CurrentTeamDerivativeState>().Squad)
                _tacticName->SetText(GetTacticText(*squad, squad->LatestTacticId()));
        });
    }

    Bound<Text> _tacticName{this, "detail"};
};

} // namespace

VEXO_COMPONENT(TacticRenameField)
VEXO_COMPONENT(MatchTacticsFormationsPanel)
VEXO_COMPONENT(MatchTacticsButton)
VEXO_SCREEN(MatchTacticsScreen)

} // namespace VEXO::Game::UI
