#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game::UI {

/// A value from 1 to the layout's number of `segments`, set by its arrows or by a finger on the bar.
class SegmentedSlider final : public Component {
public:
    /// Shows the nearest value that it can, and raises nothing.
    void SetValue(int value);
    /// Marks the value as one that has not been saved.
    void SetValueChanged(bool isChanged) const { GetNode().Set("changed", isChanged); }

    /// The user has chosen another value.
    Event<int> ValueChanged;

private:
    void OnCreate() override;
    void Choose(int value);

    Bound<RectTransform> _bar{this, "bar"};
    Bound<Button> _leftArrow{this, "leftArrow"};
    Bound<Button> _rightArrow{this, "rightArrow"};
    Bound<int> _visibleSegmentsCount{this, "segments"};
    int _value = 1;
};

class TeamTacticsPopupButton;

/// Edits a working copy of the nine team values of the squad's tactic, and marks those that differ from the stored
/// ones.
///
/// Nothing is saved before `SaveData`. Edits last until another tactic is shown or the stored values change.
/// With `allowSavingOnServer: false` it follows the editing copy of the squad, and saves into that.
class TeamTacticsPanel final : public Core::UI::ComponentEx {
public:
    /// Does nothing without a change.
    void SaveData();
    bool AnySettingChanged() const;
    /// Null until one has been loaded.
    const Ref<TeamSquadData>& SquadData() const { return _loadedSquadData; }

private:
    void Start() override;
    void UpdateTactics(const Ref<TeamSquadData>& squad);
    void ResetWorkingCopy();
    void OnStylesUpdate();
    void RefreshControls() const;
    Task<> ShowResetConfirmationPopup();

    Bound<Button> _resetButton{this, "resetButton"};
    Bound<std::vector<SegmentedSlider>> _sliders{this, "sliders"};
    Bound<std::vector<TeamTacticsPopupButton>> _styleButtons{this, "styleButtons"};
    Bound<bool> _allowSavingOnServer{this, "allowSavingOnServer"};

    Ref<TeamSquadData> _loadedSquadData;
    /// These are kept apart from the squad, which a match changes in place.
    int _loadedTacticId = 0;
    Server::TeamTacticData _loadedValues;
    Server::TeamTacticData _teamTacticsTempData;
};

} // namespace VEXO::Game::UI
