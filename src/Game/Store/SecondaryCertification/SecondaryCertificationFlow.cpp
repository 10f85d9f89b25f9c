/*
 * Turns what is entered in the second password's dialog into server calls, and the answers into
 * actions that move the login or the dialog on. At login, a verified or newly created PIN ends in
 * SecondaryVerifySuccessAction. A change takes two stages: OnConfirm checks the current PIN, then
 * OnChange sends the new one. The flow stores no progress of its own; SecondaryCertificationState
 * works out the dialog's next step from the actions returned here.
 */
#include "Game/Store/SecondaryCertification/SecondaryCertificationFlow.h"

#include "Core/Utils/ValidationUtils.h"
#include "Engine/Scene/Markup.h"
#include "Game/Navigation/AccountPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationState.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

void SecondaryCertificationFlow::OnActivated() {
    Register<SecondaryPopupOpenAction, SecondaryPopupOpenSettingAction>(&SecondaryCertificationFlow::OpenDialog);
    Register(&SecondaryCertificationFlow::OnVerify);
    Register(&SecondaryCertificationFlow::OnCreate);
    Register(&SecondaryCertificationFlow::OnCreateWithPersonalInfo);
    Register(&SecondaryCertificationFlow::OnConfirm);
    Register(&SecondaryCertificationFlow::OnChange);
    Register(&SecondaryCertificationFlow::OnChangePersonalInfo);
}

Task<> SecondaryCertificationFlow::OpenDialog() {
    co_await WaitForNavigationAvailable();
    // Its answers come as actions, so nothing waits for it to close.
    OpenPopup(SecondaryCertificationPopupConfig{}).Forget();
}

Task<> SecondaryCertificationFlow::CloseDialog() {
    co_await WaitForNavigationAvailable();
    ClosePopup<SecondaryCertificationPopupConfig>();
}

Task<AnyAction> SecondaryCertificationFlow::OnVerify(SecondaryVerifyRequestAction action) {
    // Taken before the request, so that an answer arriving after the flow was cancelled neither
    // closes a dialog nor sends the login on.
    const CancellationToken session = FlowCancellationToken();
    const auto result = co_await _loginApi->SecondPassVerify(Owner(), PublisherToken(), action.Password).Send();
    session.ThrowIfCancellationRequested();
    if (result.IsSuccess) {
        co_await CloseDialog();
        co_return SecondaryVerifySuccessAction{action.Password};
    }
    // Without data the answer says nothing about the PIN, so the action repeats the status and
    // count already held and the store keeps its values.
    if (!result.Data) {
        co_await OpenPopup(GenericInfoPopupConfig::Message("$M_SEVER_ERROR_MESSAGE_2"));
        const auto& state = GetState<SecondaryCertificationState>();
        co_return SecondaryVerifyFailAction{state.Status, state.FailCount};
    }

    const bool isTooLate = result.Error->HasCode(Server::ErrorCodeGameServer::SECONDPASS_INPUT_TIME_EXPIRED);
    // An expired entry time overrides the server's own reason. With no reason the dialog stays
    // open: if Exist and 3 come back, CurrentStep remains Entry and the count becomes 3. With a
    // reason, the user reads it in a popup and is then logged out.
    const std::string reason = isTooLate ? "$M_2NDPASSWORD_ERROR_TIME_EXPIRED" : result.Data->Reason;
    if (reason.empty())
        co_return SecondaryVerifyFailAction{result.Data->Status, result.Data->Fail};
    co_await OpenPopup(GenericInfoPopupConfig::Message(Markup::Escape(reason)));
    co_return PubLogoutRequestAction{};
}

Task<AnyAction> SecondaryCertificationFlow::OnCreate(SecondaryCreateRequestAction action) {
    // Where a security question is used, a first PIN is not sent yet. The dialog moves to the
    // question, and the PIN must come again together with the question and answer.
    if (HasSecurityQuestion() && GetState<SecondaryCertificationState>().NeedsCreation())
        co_return SecondaryPopupPersonalAction{};
    co_return co_await Create(_loginApi->SecondPassCreate(Owner(), PublisherToken(), action.Password), action.Password);
}

Task<AnyAction> SecondaryCertificationFlow::OnCreateWithPersonalInfo(SecondaryCreateWithPersonalRequestAction action) {
    return Create(_loginApi->SecondPassCreateWithPersonalInfo(Owner(), PublisherToken(), action.Password,
                                                              action.Question, action.Answer),
                  action.Password);
}

// The caller builds the request, but it is sent only after the dialog has closed. A failure
// therefore has no dialog to return to and fails the login.
Task<AnyAction> SecondaryCertificationFlow::Create(ApiRequest<> request, std::string password) {
    co_await CloseDialog();
    if ((co_await request.Send()).IsSuccess)
        co_return SecondaryVerifySuccessAction{password};
    co_return LoginFailedAction{};
}

Task<AnyAction> SecondaryCertificationFlow::OnConfirm(SecondaryConfirmRequestAction action) {
    // The dialog stays open on each path. While the status is Setting, the three results lead
    // CurrentStep to CurrentPin, Choice and NewPin respectively.
    if (!(co_await _loginApi->SecondPassConfirm(Owner(), action.Password).Send()).IsSuccess)
        co_return SecondaryConfirmFailAction{};
    if (HasSecurityQuestion())
        co_return SecondaryPopupSelectTypeAction{};
    co_return SecondaryConfirmSuccessAction{};
}

Task<AnyAction> SecondaryCertificationFlow::OnChange(SecondaryChangeRequestAction action) {
    co_await CloseDialog();
    // The action carries the new PIN alone, so the old one is taken from LoginState.
    const auto request = _loginApi->SecondPassChange(Owner(), GetState<LoginState>().SecondPass, action.NewPassword);
    if ((co_await request.Send()).IsSuccess)
        co_return SecondaryChangeSuccessAction{action.NewPassword};
    co_return SecondaryChangeFailAction{};
}

Task<AnyAction> SecondaryCertificationFlow::OnChangePersonalInfo(SecondaryChangePersonalRequestAction action) {
    co_await CloseDialog();
    co_await _loginApi->ChangeSecondCertifyPersonalInfo(Owner(), action.Question, action.Answer).Send();
    // Only the question and answer were sent, so the PIN passed on is the one LoginState already
    // holds.
    co_return SecondaryChangeSuccessAction{GetState<LoginState>().SecondPass};
}

std::string SecondaryCertificationFlow::Owner() const {
    std::string owner = GetState<LoginState>().Owner;
    // Only a login gets this far, and every login names its owner.
    Core::ValidationUtils::ThrowWhenNull(owner, "Owner", "Owner must not be null for secondary certification");
    return owner;
}

std::string SecondaryCertificationFlow::PublisherToken() const {
    return GetStore<PublisherState::Store>().GetToken();
}

} // namespace VEXO::Game
