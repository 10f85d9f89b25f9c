#pragma once

#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanelCommonLogic.h"

namespace VEXO::Game::UI {

/// Edits the instructions of the stored squad, in `PersonalTacticsState`. Nothing is saved before `SaveData`.
/// Edits last until another tactic is shown or its stored slots change.
class PersonalTacticsPanel final : public PersonalTacticsPanelCommonLogic {
public:
    /// The flow finds out whether there is anything to save.
    void SaveData() const;

private:
    void Start() override;
    /// The pitch's motion plays while the tab is in view.
    void OnEnable() override {
        PersonalTacticsPanelCommonLogic::OnEnable();
        Field->DotAnimation().Activate();
    }
    void OnDisable() override { Field->DotAnimation().Deactivate(); }
    void OnDataUpdate();
    PositionList CloneStoredPositions() const;
    Task<> ShowResetConfirmationPopup();

    Bound<Button> _resetButton{this, "resetButton"};
    /// What the working copy was made from.
    Json _seed;
};

} // namespace VEXO::Game::UI
