#include "Game/Store/RosterUpdate/RosterUpdateFlow.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Navigation/RosterUpdatePopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Account/AccountApi.h"
#include "Game/SQL/Team/TeamSqlApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Jerseys/JerseysActions.h"
#include "Game/Store/ManagerSelection/ManagerSelectionActions.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Team/TeamState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::Store::AnyAction;
using Core::UI::WithLoadingOverlay;

void RosterUpdateFlow::OnActivated() {
    // The step screens' buttons work once per showing, so a change of step must wait out a notice, not be refused.
    const auto open = [this](const char* screenName) {
        return [this, screenName] { NavigateWhenAllowed(screenName); };
    };

    ConnectToResource<RosterUpdateRewardUpdatedAction>(Server::ResourceEnums::RosterUpdateReward,
                                                       &RosterUpdateState::RosterUpdateReward);
    // The loading leads into the wizard, and nothing is kept under it: a question whether to quit that the back key
    // asked on the loading screen goes, rather than staying open out of sight and refusing the wizard's own.
    Register<RosterUpdateRequestedAction>(
        [this] { NavigateWhenAllowed(ScreenNames::RosterUpdateIntroScreen, /*cleanHistoryOnOpen=*/true); });
    Register<RosterUpdateIntroCompletedAction>(&RosterUpdateFlow::Resume);
    Register<RosterUpdatePlayerUpdateRequestedAction>(&RosterUpdateFlow::UpdatePlayers);

    Register<RosterUpdateNationalTeamRequestedAction>(open(ScreenNames::RosterUpdateNationalTeamScreen));
    Register<RosterUpdateNationalTeamSelectionRequestedAction>(
        open(ScreenNames::RosterUpdateNationalTeamSelectionScreen));
    Register<RosterUpdateNationalTeamSaveCrestRequestAction>(&RosterUpdateFlow::SaveCrest);
    Register<RosterUpdateNationalTeamSaveJerseyRequestAction>(&RosterUpdateFlow::SaveJerseys);
    Register<RosterUpdateNationalTeamSaveManagerRequestAction>(&RosterUpdateFlow::SaveManager);
    Register<RosterUpdateNationalTeamConfirmRequestedAction>(&RosterUpdateFlow::AskForConfirmation);
    Register(&RosterUpdateFlow::CompleteNationalTeam);

    Register<RosterUpdateClubTeamRequestedAction>(open(ScreenNames::RosterUpdateClubTeamScreen));
    Register<RosterUpdateClubTeamSelectionRequestedAction>(open(ScreenNames::RosterUpdateClubTeamSelectionScreen));
    Register<RosterUpdateClubTeamSelectedAction>(&RosterUpdateFlow::FindClubManager);
    Register<RosterUpdateClubTeamCompletedAction>(&RosterUpdateFlow::CompleteClubTeam);

    Register<RosterUpdateFinalRequestedAction>(&RosterUpdateFlow::CompleteRoster);
    Register<RosterUpdateFinalCompletedAction>([] { return RosterUpdateFinishedAction{}; });
}

AnyAction RosterUpdateFlow::Resume() const {
    using enum RosterUpdateState::RosterUpdateStep;
    switch (State().CurrentRosterStep) {
    case PlayerUpdateComplete:
        return RosterUpdateNationalTeamRequestedAction{};
    case GroupTeamUpdateComplete:
        return RosterUpdateClubTeamRequestedAction{};
    case ClubTeamUpdateComplete:
        return RosterUpdateFinalRequestedAction{};
    case Finish:
        return RosterUpdateFinalCompletedAction{};
    default:
        return RosterUpdatePlayerUpdateRequestedAction{};
    }
}

Task<> RosterUpdateFlow::UpdatePlayers() {
    const bool isOutdated = State().Roster && State().Roster->IsLatestRosterSeason == false;
    if (!isOutdated || co_await Report(ServiceLocator::Get<AccountApi>().PutRosterUpdate(),
                                       Reached(RosterUpdateStep::PlayerUpdateComplete)))
        NavigateWhenAllowed(ScreenNames::RosterUpdatePlayerScreen);
}

// Of a save whose answer was lost, the account's reloads bring the national team as the server keeps it: the wizard
// goes on from there, and the player is not left to save again.

Task<AnyAction> RosterUpdateFlow::SaveCrest() {
    const std::int64_t crest = State().NationalCrest;
    if (!co_await IsSaved(_teamApi->SaveRankedTeamCrest(crest), [this, crest] {
            const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
            return team && team->CrestCode() == crest;
        }))
        co_return CrestSaveErrorAction{};
    co_return RosterUpdateNationalTeamChangeTabAction{NationalTeamTab::Jersey};
}

Task<AnyAction> RosterUpdateFlow::SaveJerseys() {
    const KitSlots kits = State().NationalJersey;
    if (!co_await IsSaved(_teamApi->SaveRankedTeamJersey(kits[0], kits[1], kits[2]), [this, kits] {
            const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
            return team && JerseysHandler::GetKitSlots(*team) == kits;
        }))
        co_return JerseysSaveErrorAction{};
    co_return RosterUpdateNationalTeamChangeTabAction{NationalTeamTab::Manager};
}

Task<AnyAction> RosterUpdateFlow::SaveManager() {
    const std::int64_t manager = State().NationalManager;
    if (!co_await IsSaved(_teamApi->AppointFantasyManager(manager), [this, manager] {
            const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
            return team && team->ManagerId() == manager;
        }))
        co_return ManagerSaveErrorAction{};
    co_return RosterUpdateNationalTeamConfirmRequestedAction{};
}

Task<AnyAction> RosterUpdateFlow::AskForConfirmation() {
    // Asked over the selection screen that is shown: opening it again would stack it twice in the history.
    RosterUpdateNationalTeamConfirmationPopupConfig config;
    try {
        config.Formations = co_await ManagersHandler::GetManagerFormations(State().NationalManager,
                                                                           GetState<ManagersState>().AllManagers);
    } catch (const std::exception&) {
        // No question can be asked; the select button works again, rather than stay off until the tab changes.
        Dispatch(ManagerSaveErrorAction{});
        throw;
    }
    // A popup that is refused during a change of screen would read as declined.
    co_await WaitForNavigationAvailable();
    const auto answer = co_await OpenPopup(std::move(config));
    co_return RosterUpdateNationalTeamCompletedAction{answer.Confirmed};
}

Task<> RosterUpdateFlow::CompleteNationalTeam(RosterUpdateNationalTeamCompletedAction action) {
    if (!action.IsConfirmed ||
        !co_await Report(_teamApi->CompleteRosterUpdateStep2(), Reached(RosterUpdateStep::GroupTeamUpdateComplete)))
        co_return;
    Dispatch(RosterUpdateClubTeamRequestedAction{});
}

Task<RosterUpdateClubTeamCompletedAction> RosterUpdateFlow::FindClubManager() {
    co_return RosterUpdateClubTeamCompletedAction{
        co_await ServiceLocator::Get<TeamSqlApi>().GetManagerIdByTeam(State().ClubTeam)};
}

Task<> RosterUpdateFlow::CompleteClubTeam() {
    const auto club = GetState<TeamState>().FindTeam(TeamType::Club);
    if (!club) {
        Dispatch(RosterUpdateStepFailedAction{});
        co_return;
    }
    // Of a change or an appointment whose answer was lost, the account's reloads bring the club team as the server
    // keeps it: the wizard goes on from there, and sends neither again.
    const auto isClubTeam = [this] {
        const auto team = GetState<TeamState>().FindTeam(TeamType::Club);
        return team && team->TeamId() == State().ClubTeam;
    };
    const auto hasClubManager = [this] {
        const auto team = GetState<TeamState>().FindTeam(TeamType::Club);
        return team && team->ManagerId() == State().ClubManager;
    };
    const std::string tid = club->Tid();
    if (co_await Report(_teamApi->ChangeClub(State().ClubTeam), isClubTeam) &&
        co_await Report(_teamApi->AppointClubManager(tid, State().ClubManager), hasClubManager) &&
        co_await Report(_teamApi->CompleteRosterUpdateStep3(), Reached(RosterUpdateStep::ClubTeamUpdateComplete)))
        NavigateWhenAllowed(ScreenNames::RosterUpdateClubTeamCompletedScreen);
}

Task<> RosterUpdateFlow::CompleteRoster() {
    if (co_await Report(ServiceLocator::Get<AccountApi>().CompleteRoster(), Reached(RosterUpdateStep::Finish)))
        NavigateWhenAllowed(ScreenNames::RosterUpdateFinalScreen);
}

Task<bool> RosterUpdateFlow::IsSaved(ApiTask<> call, std::function<bool()> isDone) {
    const auto result = co_await WithLoadingOverlay(std::move(call));
    // After a lost answer the account's reloads bring what the server keeps: the wizard goes on from it as the answer
    // would have let it, and nothing is sent twice.
    if (result.IsSuccess || !isDone || !result.Error->MayHaveBeenCarriedOut())
        co_return result.IsSuccess;
    co_return co_await FindOutWhetherCarriedOut(std::move(isDone), FlowCancellationToken());
}

Task<bool> RosterUpdateFlow::Report(ApiTask<> call, std::function<bool()> isDone) {
    const bool isCarriedOut = co_await IsSaved(std::move(call), std::move(isDone));
    if (!isCarriedOut)
        Dispatch(RosterUpdateStepFailedAction{});
    co_return isCarriedOut;
}

std::function<bool()> RosterUpdateFlow::Reached(RosterUpdateStep step) const {
    return [this, step = static_cast<std::int64_t>(step)] {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        return account && account->Roster && account->Roster->Step >= step;
    };
}

} // namespace VEXO::Game
