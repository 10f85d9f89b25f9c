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
/// bench that are too costly to replace anybody. Selecting one of the latter shows the layout's `tip`.
class PlayersSalaryWarningsController final : public Core::UI::ComponentEx {
    void Start() override;
    void OnSelectionUpdate();
    void RefreshWarnings() const;
    bool CannotReplaceAnyone(const PlayerExpanded& benched) const;
    bool IsSwapOverCap(const PlayerExpanded& starter, const PlayerExpanded& benched) const;
    bool IsCapped() const;
    /// The store's selected card while one is being placed, with whether it starts.
    static std::pair<Ref<PlayerExpanded>, bool> Selection();

    Bound<Node> _fieldItem{this, "field"};
    Bound<FieldGridBase> _fieldGrid{this, "fieldGrid", IfPresent};
    Bound<WarningTip> _tip{this, "tip"};
    Handle<FieldBase> _field;
    std::optional<std::int64_t> _teamSalary;
    /// The selection that the tip last answered, so that it shows once for each new one.
    Ref<PlayerExpanded> _tipFor;
};

/// "214/230", with the salary in the alarm colour when it is over the cap.
class SquadManagementSalaryInfo final : public Component {
public:
    void UpdateSalary(std::int64_t salary, std::int64_t salaryCap) const;

private:
    Bound<Color> _salaryDefaultTextColor{this, "defaultColor"};
    Bound<Color> _salaryOverCapTextColor{this, "overCapColor"};
};

} // namespace VEXO::Game::UI
