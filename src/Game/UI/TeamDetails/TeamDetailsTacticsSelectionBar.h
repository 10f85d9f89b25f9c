#pragma once

#include "Game/Navigation/SquadPopups.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"

namespace VEXO::Game::UI {

/// One toggle for each squad of the viewed team; turning one on loads that squad.
class TeamInfoRadioButtons final : public Core::UI::ComponentEx {
public:
    /// Each toggle keeps exactly one listener however often this runs.
    void SetSquad(int currentSquadIndex);
    ToggleWithText& Item(int index) const { return *_radioButtons->at(index); }

private:
    void OnCreate() override;
    void OnToggleChanged(bool isOn, int index) const;

    Bound<std::vector<ToggleWithText>> _radioButtons{this, "radioButtons"};
    std::vector<Subscription> _listeners;
};

/// The viewed squad's tactics, by their names; choosing one shows it.
class TeamInfoTacticsDropdown final : public DropdownController<TacticScrollItem> {
public:
    void SelectTactic(int index) const;

private:
    void Start() override;
    int NumberOfItems() const override { return 0; }
    void OnItemCreated(int index, const Handle<TacticScrollItem>& row) override;
    void OnDataUpdate();
    void OnTacticClicked(int index);

    Ref<TeamSquadData> _squadData;
};

/// Squad toggles, the tactic's dropdown and the button that copies the shown tactic into one of the user's teams.
class TeamDetailsTacticsSelectionBar final : public Core::UI::ComponentEx {
    void OnEnable() override;
    void OnOpenTacticsCopyPopup() const;

    Bound<TeamInfoRadioButtons> _presetRadioButtons{this, "presetRadioButtons"};
    Bound<TeamInfoTacticsDropdown> _tacticsDropdown{this, "tacticsDropdown"};
    Bound<Button> _tacticsCopyButton{this, "tacticsCopyButton"};
    Bound<int> _tacticCopyMode{this, "tacticCopyMode", 0};
};

} // namespace VEXO::Game::UI
