#include "Game/Store/SquadManagement/SquadManagementFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Rest/Team/TeamApi.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Teams/SquadSnapshot.h"

namespace VEXO::Game {

using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

namespace {

using OverCapPopup = SalaryOverCapInSquadManagementConfirmationPopupConfig;

constexpr auto SaveSuccessKey = "$M_GROUPMGT_FOMATIONSAVE_SUCCESS";
constexpr auto SaveFailureKey = "$M_GROUPMGT_FOMATIONSAVE_FAIL";
/// The match type that stands for the choice outside any match.
constexpr int NoMatchType = 0;
/// After the question about the salary cap the squad gives way to the Manage tab, whichever tab it was opened from: the
/// bottom menu moves there and lights it, as a tap on it would.
const MenuShowTabAction ShowTheManageTab{MenuTab::ClubManagement};

} // namespace

void SquadManagementFlow::OnActivated() {
    // The pitch's edits are the editing copy's reducers; a bench swap that they refused is told here.
    Register(&SquadManagementFlow::OnFieldAndSubPlayerPositionsSwapped);
    Register<FieldAndSubPlayerSwapFailedAction>(&SquadManagementFlow::OnFieldAndSubPlayerSwapFailed);

    Register(&SquadManagementFlow::OnSaveFormationRequested);
    Register<SaveFormationRequestedAction>([] { return FieldSelectionModeUpdatedAction{FieldSelectionMode::None}; });
    Register<SaveFormationSuccessfulAction>([this] { ShowSaveOutcome(true); });
    Register<SaveFormationFailedAction, SaveFormationAndChangeTacticFailedAction>([this] { ShowSaveOutcome(false); });
    Register(&SquadManagementFlow::OnChangeTeamPreset);
    Register(&SquadManagementFlow::OnSaveFormationFromOverCapSalaryPopupRequested);
    Register<SaveFormationFromOverCapSalaryPopupSuccessfulAction>(
        &SquadManagementFlow::OnSaveFormationFromOverCapPopupSuccessful);

    Register(&SquadManagementFlow::OnSaveFormationAndChangeTacticRequested);
    Register([](const SaveFormationAndChangeTacticSuccessfulAction& action) {
        return LatestTacticIdUpdatedAction{action.Tid, action.TeamSquad, action.TacticIndex};
    });
    Register<SaveFormationAndChangeTacticSuccessfulAction>([] { return SaveFormationSuccessfulAction{}; });
    Register(&SquadManagementFlow::OnLatestTacticIdUpdated);
    Register(&SquadManagementFlow::OnSaveTacticName);
    Register(&SquadManagementFlow::OnSaveTacticNameFailed);
    Register(&SquadManagementFlow::OnSaveTeamPreset);
}

std::optional<FieldAndSubPlayerSwapFailedAction>
SquadManagementFlow::OnFieldAndSubPlayerPositionsSwapped(const FieldAndSubPlayerPositionsSwappedAction& action) {
    if (RepeatsAPerson(action, PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().Cards())))
        return FieldAndSubPlayerSwapFailedAction{};
    return std::nullopt;
}

void SquadManagementFlow::OnFieldAndSubPlayerSwapFailed() {
    OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_TITLE",
                                     .PopupDescription = "$PLAYERLIST_CHANGEPLAYER_FAIL_POPUP_INFO_DUPLICATIONPLAYER",
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

Task<bool> SquadManagementFlow::TrySavingFormation(std::string tid) {
    const auto copy = GetState<ModifiedTeamSquadDataState>().CopyOfTeam(tid);
    if (!copy)
        co_return false;
    const SquadSnapshot sent = TeamsHandler::SnapshotOf(*copy);
    const auto result = co_await WithLoadingOverlay(_teamRestApi->UpdatePreset(sent));
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return result.IsSuccess;
    // Its call keeps its failures from the central handler: the notice is told here.
    DoubtOutcome("M_UNCERTAIN_ACTION_SQUAD");
    co_return co_await FindOutWhetherCarriedOut([this, sent] { return IsSaved(sent); }, FlowCancellationToken());
}

bool SquadManagementFlow::IsSaved(const SquadSnapshot& sent) const {
    return GetState<TeamState>().HoldsSquad(sent);
}

void SquadManagementFlow::ShowSaveOutcome(bool isSuccess) {
    _notificationManager->ShowNotification(Localize(isSuccess ? SaveSuccessKey : SaveFailureKey), isSuccess);
}

Task<AnyAction> SquadManagementFlow::OnSaveFormationRequested(SaveFormationRequestedAction action) {
    const bool hasEdits = GetState<ModifiedTeamSquadDataState>().HasEditsOf(action.NewTeamSquadData);
    const bool isSaved = hasEdits && co_await TrySavingFormation(action.Tid);
    if (action.NavigateBackOnSuccess)
        LeaveTheScreen().Forget();
    if (!hasEdits)
        co_return SaveFormationRedundantAction{};
    // A preset change waits for the save: after a refusal the user stays where the unsaved edits can still be seen.
    if (!isSaved)
        co_return SaveFormationFailedAction{};
    if (!action.PendingPresetChange)
        co_return SaveFormationSuccessfulAction{};

    Dispatch(SaveFormationSuccessfulAction{});
    co_return *action.PendingPresetChange;
}

// The screen closes once per showing, so the close that asked for this save is spent: the screen is left as soon as
// it is on top again. The save may be answered once the user has gone on, when another request's failure has taken the
// loading overlay down: a notice over the screen is read first, and a screen that is no longer shown is not left.
Task<> SquadManagementFlow::LeaveTheScreen() const {
    co_await WaitUntil(
        [] {
            const auto shown = Screens().CurrentSlices();
            return IsOnTop({ScreenNames::SquadManagementScreen}) ||
                   std::ranges::find(shown, ScreenNames::SquadManagementScreen) == shown.end();
        },
        FlowCancellationToken());
    NavigateBackFrom({ScreenNames::SquadManagementScreen});
}

SaveFormationRequestedAction SquadManagementFlow::OnChangeTeamPreset(const ChangeTeamPresetAction& action) {
    return {.NewTeamSquadData = action.TeamExpanded->SelectedTeamSquadData(),
            .Tid = action.TeamExpanded->Tid(),
            .PendingPresetChange = action};
}

Task<AnyAction> SquadManagementFlow::OnSaveFormationFromOverCapSalaryPopupRequested(
    SaveFormationFromOverCapSalaryPopupRequestedAction action) {
    if (!GetState<ModifiedTeamSquadDataState>().HasEditsOf(action.NewTeamSquadData)) {
        ClosePopup<OverCapPopup>();
        co_await WaitForNavigationAvailable();
        Dispatch(ShowTheManageTab);
        co_return SaveFormationRedundantAction{};
    }
    if (co_await TrySavingFormation(action.Tid))
        co_return SaveFormationFromOverCapSalaryPopupSuccessfulAction{};
    co_return SaveFormationFailedAction{};
}

Task<> SquadManagementFlow::OnSaveFormationFromOverCapPopupSuccessful() {
    ClosePopup<OverCapPopup>();
    co_await _notificationManager->ShowNotificationAwaitable(Localize(SaveSuccessKey), true);
    Dispatch(ShowTheManageTab);
}

Task<AnyAction>
SquadManagementFlow::OnSaveFormationAndChangeTacticRequested(SaveFormationAndChangeTacticRequestedAction action) {
    if (!GetState<ModifiedTeamSquadDataState>().HasEditsOf(action.TeamSquad))
        co_return LatestTacticIdUpdatedAction{action.Tid, action.TeamSquad, action.TacticIndex};
    if (co_await TrySavingFormation(action.Tid))
        co_return SaveFormationAndChangeTacticSuccessfulAction{action.Tid, action.TeamSquad, action.TacticIndex};
    co_return SaveFormationAndChangeTacticFailedAction{};
}

void SquadManagementFlow::OnLatestTacticIdUpdated(const LatestTacticIdUpdatedAction& action) {
    ChooseTactic(action.Tid, action.TeamSquad->Index, action.TacticIndex).Forget();
}

Task<> SquadManagementFlow::ChooseTactic(std::string tid, std::int64_t squadIndex, std::int64_t tacticIndex) {
    const auto result =
        co_await WithLoadingOverlay(_teamRestApi->UpdateTacticAndPreset(tid, squadIndex, tacticIndex, NoMatchType));
    // A choice whose answer was lost was made once the squad that the reloads bring uses the slot; the notice of the
    // lost answer then goes, or says that the choice was not made and may be made again.
    if (!result.IsSuccess && result.Error->MayHaveBeenCarriedOut()) {
        const auto isChosen = [this, &tid, squadIndex, tacticIndex] {
            const auto team = GetState<TeamState>().FindTeam(tid);
            const auto squad = team ? team->FindSquad(squadIndex) : nullptr;
            return squad && squad->LatestTacticId() == tacticIndex;
        };
        co_await FindOutWhetherCarriedOut(isChosen, FlowCancellationToken());
    }
}

Task<AnyAction> SquadManagementFlow::OnSaveTacticName(SaveTacticNameAction action) {
    const auto result =
        co_await _teamRestApi->SaveTacticName(action.Tid, action.SquadIndex, action.TacticId, action.Name);
    const auto isRenamed = [this, action] { return IsRenamed(action); };
    if (result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                             co_await FindOutWhetherCarriedOut(isRenamed, FlowCancellationToken())))
        co_return SaveTacticNameSuccessfulAction{action};
    co_return SaveTacticNameFailedAction{.IsRefused = result.Error->Type == ApiErrorType::Server};
}

bool SquadManagementFlow::IsRenamed(const SaveTacticNameAction& action) const {
    const auto& squads = *GetState<TeamState>().TeamSquadLists;
    const auto squad = std::ranges::find(squads, action.SquadId, [](const auto& record) { return record->Id; });
    if (squad == squads.end())
        return false;
    const auto tactic = (*squad)->Tactics.ValueOr(std::to_string(action.TacticId), nullptr);
    return tactic && tactic->Name == action.Name;
}

// The lost connection has been told already; this tells what was wrong with the name.
void SquadManagementFlow::OnSaveTacticNameFailed(const SaveTacticNameFailedAction& action) {
    if (!action.IsRefused)
        return;
    OpenPopup(GenericInfoPopupConfig{.PopupDescription = "$DYNAMICTACTICS_POPUP_INVALID_STRING",
                                     .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

Task<> SquadManagementFlow::OnSaveTeamPreset(SavePresetAction action) {
    const auto source = action.SrcTeamSquadData->Tactics.at(action.SrcTacticIndex);
    SquadSnapshot destination = TeamsHandler::SnapshotOf(*action.DstTeamSquadData, action.DstTacticIndex);
    destination.TeamId = action.DstTeamId;
    destination.SquadIndex = action.DstSquadIndex;

    const auto result = co_await _teamRestApi->CopyPreset(action.SrcAccountId, *source, destination,
                                                          FormationsHandler::GetFormationNameFromTactic(*source));
    // Of a copy whose answer was lost: made once the stores hold the destination with the source's layout.
    destination.Tactic = AfterCopy(*source, *destination.Tactic);
    const auto isCopied = [this, destination] { return GetState<TeamState>().HoldsSquad(destination); };
    const bool isSucceeded = result.IsSuccess || (result.Error->MayHaveBeenCarriedOut() &&
                                                  co_await FindOutWhetherCarriedOut(isCopied, FlowCancellationToken()));
    const auto key = isSucceeded ? "M_USERINFO_FOMATIONSAVE_MSG_SUCCESS" : "M_USERINFO_FOMATIONSAVE_MSG_FAIL";
    _notificationManager->ShowNotification(LocalizeKey(key), isSucceeded);
}

} // namespace VEXO::Game
