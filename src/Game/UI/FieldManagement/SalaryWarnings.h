#pragma once

#include "Engine/Scene/Tween.h"
#include "Game/UI/FieldManagement/FieldGrid.h"

namespace VEXO::Game::UI {

/// A warning that shows for two seconds.
class WarningTip final : public Component {
public:
    /// Starts the two seconds anew.
    void Show();
    void Hide();

private:
    Tween _hideTimer;
};

/// In the fantasy mode, marks the cards whose swap with the selected one would break the salary cap, and those on the
/// bench that are too costly to replace anybody.
class PlayersSalaryWarningsController final : public Core::UI::ComponentEx {
public:
    /// While a bench card that every swap would push over the cap is selected: again on each change of the squad,
    /// each page of the bench and each new lay-out of the pitch, so that the tip comes back while it stays chosen.
    Event<Ref<PlayerExpanded>> SelectedSubstituteThatCannotReplaceAnyone;
    /// When the selection ends.
    Event<> DeselectedPlayer;

private:
    void Start() override;
    void OnSelectionUpdate();
    void Reevaluate();
    void WarnOfASubstituteThatCannotReplaceAnyone();
    void RefreshWarnings() const;
    bool CannotReplaceAnyone(const PlayerExpanded& benched) const;
    bool IsSwapOverCap(const PlayerExpanded& starter, const PlayerExpanded& benched) const;
    bool IsCapped() const;
    /// The store's selected card while one is being placed, with whether it starts.
    static std::pair<Ref<PlayerExpanded>, bool> Selection();

    Bound<Node> _fieldItem{this, "field"};
    Bound<FieldGridBase> _fieldGrid{this, "fieldGrid", IfPresent};
    Handle<FieldBase> _field;
    std::optional<std::int64_t> _teamSalary;
    /// The selection last evaluated, so that its end is told once.
    Ref<PlayerExpanded> _selectedPlayer;
};

class PlayerManagementTab;

/// Shows the tip that a chosen bench card cannot replace anybody, on the word of the pitch's salary warnings or of
/// a player list, whichever the layout names.
class SubstituteSelectWarningTipController final : public Core::UI::ComponentEx {
    void Start() override;

    Bound<PlayersSalaryWarningsController> _salaryWarningsController{this, "salaryWarningsController", IfPresent};
    Bound<PlayerManagementTab> _playerManagementTab{this, "playerManagementTab", IfPresent};
    Bound<WarningTip> _warningTip{this, "warningTip"};
};

/// "214/230", with the salary in the alarm colour when it is over the cap.
class SquadManagementSalaryInfo final : public Component {
public:
    void UpdateSalary(std::int64_t salary, std::int64_t salaryCap) const;
    /// The same with the salary in the alarm colour whatever it is, as the popups about a salary over the cap show it.
    void UpdateOverCapSalary(std::int64_t salary, std::int64_t salaryCap) const;

private:
    Bound<Color> _salaryDefaultTextColor{this, "defaultColor"};
    Bound<Color> _salaryOverCapTextColor{this, "overCapColor"};

    void Show(std::int64_t salary, std::int64_t salaryCap, Color color) const;
};

} // namespace VEXO::Game::UI
