/*
 * Keeps the account's PIN status, its failure count and the progress of the dialog, and derives
 * from status and progress which step the dialog shows. The login check and a failed verification
 * set status and count. The dialog's own actions move the progress, and opening it for settings
 * sets the status as well.
 */
#include "Game/Store/SecondaryCertification/SecondaryCertificationState.h"

#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game {

using Server::SecondPassStatus;

// The order of the checks matters: Exist wins over any progress left by an earlier dialog. Setting
// with Success passes all the checks and ends at NewPin, as Init with None does, while Init with
// Personal gives SecurityQuestion.
SecondaryCertificationState::Step SecondaryCertificationState::CurrentStep() const {
    using enum ConfirmStatusType;
    if (Status == SecondPassStatus::Exist)
        return Step::Entry;
    if (Status == SecondPassStatus::Setting && (ConfirmStatus == None || ConfirmStatus == Fail))
        return Step::CurrentPin;
    if (Status == SecondPassStatus::Setting && ConfirmStatus == SelectType)
        return Step::Choice;
    if (ConfirmStatus == Personal)
        return Step::SecurityQuestion;
    return Status == SecondPassStatus::Blocked ? Step::Locked : Step::NewPin;
}

bool SecondaryCertificationState::NeedsCreation() const {
    return Status == SecondPassStatus::Init || Status == SecondPassStatus::Reset;
}

void SecondaryCertificationState::Store::OnActivated() {
    using State = SecondaryCertificationState;
    const auto moveTo = [](ConfirmStatusType status) { return [=](State& state) { state.ConfirmStatus = status; }; };

    Register([](const LoginCheckSuccessfulAction& action, State& state) {
        state.Status = action.StatusType;
        state.FailCount = action.SecondPassFailCount;
    });
    Register([](const SecondaryVerifyFailAction& action, State& state) {
        state.Status = action.StatusType;
        state.FailCount = action.FailCount;
    });
    // Clears the progress only; the status has to stay as the login check set it, since it decides
    // the first step.
    Register<SecondaryPopupOpenAction>(moveTo(ConfirmStatusType::None));
    Register<SecondaryPopupOpenSettingAction>([](State& state) {
        state.Status = SecondPassStatus::Setting;
        state.ConfirmStatus = ConfirmStatusType::None;
    });
    Register<SecondaryConfirmSuccessAction>(moveTo(ConfirmStatusType::Success));
    Register<SecondaryConfirmFailAction>(moveTo(ConfirmStatusType::Fail));
    Register<SecondaryPopupSelectTypeAction>(moveTo(ConfirmStatusType::SelectType));
    Register<SecondaryPopupPersonalAction>(moveTo(ConfirmStatusType::Personal));
}

} // namespace VEXO::Game
