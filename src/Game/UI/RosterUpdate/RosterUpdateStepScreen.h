#pragma once

#include "Core/UI/Slice.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

/// Base of the wizard's screens that have a `nextStepButton`. They never navigate forward themselves. The button works
/// once per showing, and again after a step has failed. The back key asks whether to quit.
class RosterUpdateStepScreen : public Core::UI::Slice {
public:
    RosterUpdateStepScreen();
    void OnShow() override { _isNavigationClicked = false; }

protected:
    virtual void OnNextStep() = 0;
    virtual void OnStepFailed() {}
    void OnAndroidBackButton() override;

    Bound<Button> _nextStepButton{this, "nextStepButton"};

private:
    void OnRosterUpdateChanged();

    Bound<LocalizedText> _stepTitleText{this, "stepTitle", IfPresent};
    Bound<int> _stepNumber{this, "step", 0};
    int _failedStepCount = 0;
    bool _isNavigationClicked = false;
};

} // namespace VEXO::Game::UI
