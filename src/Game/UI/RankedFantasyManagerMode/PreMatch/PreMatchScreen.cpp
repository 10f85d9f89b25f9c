/*
 * Lets the user prepare a manager mode match on a temporary copy of a saved squad, then turns that
 * copy into a match request once it passes the checks. `ShowSquad` makes the copy the first time a
 * squad is chosen and reuses it afterwards. Store updates flow back into it through
 * `OnModifiedSquadUpdated` and `OnPersonalTacticsUpdated`, and `ProceedScreen` reads it from
 * there. These handlers act only while the matching state is idle, so the copy keeps still during
 * a request. `_currentSquadId` ties them together by naming the copy they work on.
 */
#include "Core/UI/Slice.h"
#include "Core/Utils/ValidationUtils.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/RankedManagerPreMatch/RankedManagerPreMatchState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/SalaryWarnings.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Game/UI/RankedFantasyManagerMode/Popups/ModifiedTeamPersonalTacticsPanel.h"
#include "Game/UI/RankedFantasyManagerMode/TeamColorEmblems.h"

namespace VEXO::Game::UI {
namespace {

// The selected squad and the tactic index are looked up by match type as text, hence the
// conversion.
const std::string MatchTypeKey = std::to_string(MatchupConstants::ManagerModeMatchType);

/// Shows the plays that are left. It is active while there are some, unless its screen has switched it off.
class ManagerModeLandingMatchProceedButton final : public Core::UI::ComponentEx {
public:
    Button GetButton() const { return Button(GetNode()); }

    void SetOutsideActive(bool isActive) {
        _outsideDrivenActiveState = isActive;
        UpdateActiveVisuals();
    }

private:
    static constexpr std::int64_t Unlimited = -1;

    void Start() override { Subscribe<RankState, AccountState>(&ManagerModeLandingMatchProceedButton::Refresh); }

    // While the reset data is missing, or the plays left are unknown for a limited account,
    // neither branch runs and the earlier label and flag stay. With 3 of 10 plays left the label
    // gets 3 and 10 and the button may be pressed; with 0 of 10 it may not.
    void Refresh() {
        const auto reset = GetState<RankState>().ManagerModeResetTime.Get();
        const auto playsLeft = PlaysLeft(GetState<AccountState>().Account);
        if (reset && reset->PlayCount == Unlimited) {
            _label->SetKey("$M_MANAGER_DASHBOARD_MATCH_BUTTON_UNLIMITED");
            _innerDrivenActiveState = true;
        } else if (reset && playsLeft) {
            _label->SetKey("$M_MANAGER_MATCH_LANDING_FORMATION_MATCH_BUTTON", {*playsLeft, reset->PlayCount});
            _innerDrivenActiveState = *playsLeft != 0;
        }
        UpdateActiveVisuals();
    }

    // Both flags must hold, so neither source can switch on a button that the other keeps off.
    // Each setter stores its own flag and then comes here.
    void UpdateActiveVisuals() const {
        GetButton().SetInteractable(_outsideDrivenActiveState && _innerDrivenActiveState);
    }

    Bound<LocalizedText> _label{this, "label"};
    bool _outsideDrivenActiveState = true;
    // False at first, so the button stays off until `Refresh` has learnt how many plays are left.
    bool _innerDrivenActiveState = false;
};
VEXO_COMPONENT(ManagerModeLandingMatchProceedButton)

Ref<Server::MatchRequest::TempSquad> ToTempSquad(const TeamSquadData& squad) {
    Server::MatchRequest::TempSquad temporary{
        .Capitan = squad.Captain(), .Kickers = squad.Kickers(), .PlayerIds = squad.PlayerIds()};
    for (const auto& tactic : squad.Tactics) {
        // The request's map has text keys, so a numeric key is written out: the tactic with key 2
        // goes under "2".
        temporary.Tactics[tactic->Key ? std::to_string(*tactic->Key) : ""] =
            RefOf(Server::Tactic{.Positions = tactic->Positions, .Formation = tactic->Formation});
    }
    return RefOf(std::move(temporary));
}

// Flattens the categories into one list and marks each color as started. Without boost data the
// list is empty, so the request can still be built.
std::vector<Server::MatchRequest::TeamColor> ToTeamColors(const Ref<SimulatedTeamColorBoostData>& earned) {
    std::vector<Server::MatchRequest::TeamColor> colors;
    if (!earned)
        return colors;
    for (const auto& category : earned->TeamColorBoostInfo) {
        for (const TeamColorBoostInfo& color : category.Data)
            colors.push_back({.Id = color.TeamColorBoostId, .IsStart = true, .Level = color.Level});
    }
    return colors;
}

/// Prepares one match on temporary copies of the saved squads, checks the chosen one, and asks for an opponent.
/// It ignores edits while its request is under way.
class PreMatchScreen final : public Core::UI::Slice {
    void OnOpen() override {
        // `RequestMatch` sends the counterpart with false just before it asks for the match.
        Dispatch(PreMatchScreenEnterAction{true});
        // The pitch and the bench start on the editing copy, so it has to be there before they do.
        ShowSquad(static_cast<int>(CurrentTeam()->GetSelectedSquadForGivenMatchType(MatchTypeKey)));
        Slice::OnOpen();
    }

    void Start() override {
        _registeredPlayers = PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().Cards());
        // The panel loads nothing while its player list is empty, so it gets the list here, before
        // its tab can be pressed.
        _personalTacticsPanel->SetCurrentPlayersAndTeam(_registeredPlayers);
        ShowClub();

        // Off until `OnMatchupStoreUpdated` finds the matchup idle; no other method of this screen
        // switches it on.
        _proceedButton->SetOutsideActive(false);
        _proceedButton->GetButton().OnClick([this] { ProceedScreen(); });
        _formationTab->OnClick([this] { ShowPanel(_formationPanel); });
        _personalTacticsTab->OnClick([this] { ShowPanel(_personalTacticsPanel->GetNode()); });
        _presets->SetRadioButtonsForPresets([this](int squadId) { ShowSquad(squadId); }, _currentSquadId);

        Subscribe<MatchupState>(&PreMatchScreen::OnMatchupStoreUpdated);
        Subscribe<ModifiedTeamSquadDataState>(&PreMatchScreen::OnModifiedSquadUpdated);
        Subscribe<PersonalTacticsState>(&PreMatchScreen::OnPersonalTacticsUpdated);
        Subscribe<TeamColorBoostingDerivativeState>([this] {
            // During a request the emblems stay as they were, like the squad they belong to.
            if (IsIdle())
                _teamColors->SetData(GetState<TeamColorBoostingDerivativeState>());
        });
    }

    void OnScreenUpdateFinishedOneShot() override { Dispatch(ManagerModePreMatchScreenUpdateFinished{}); }
    /// The back key first shuts the list of tactic slots.
    void OnAndroidBackButton() override {
        if (_tacticsDropdown->IsOpen())
            return _tacticsDropdown->Close();
        Dispatch(ManagerModePreMatchScreenNavigatedBack{});
    }

    static Ref<TeamExpanded> CurrentTeam() { return GetState<CurrentTeamDerivativeState>().Team; }
    static bool IsIdle() { return GetState<MatchupState>().MatchingState == MatchupStates::NotInMatchNotWaiting; }
    static std::int64_t SalaryCap() { return GetStore<StaticDataState::Store>().GetSalaryCap(); }
    static DateTime Now() { return GetStore<SyncTimeState::Store>().SynchronizedDate(); }

    /// Null until that squad has been shown.
    static Ref<TeamSquadData> TemporarySquad(int squadId) {
        const auto squads = GetState<RankedManagerPreMatchState>().SquadIdToTemporarySquadsData;
        return squads ? squads->ValueOr(squadId, nullptr) : nullptr;
    }

    void ShowClub() const {
        // The crest the user chose, where there is one: the team id's own crest would show a crest the club has left.
        _clubCrest->SetSpriteAsync(
            CdnManager::GetTeamCrestMediumDark(CurrentTeam()->CrestCode().value_or(CurrentTeam()->TeamId())));
        _clubValue->SetPostfix(" " + Localize("$M_COMMON_BP"));
        _clubValue->SetValue(PlayersHandler::GetGroupPlayersBasePrice(
            PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().ServerPlayers)));

        const auto rank = GetState<RankState>().RankManagerInformation.Get();
        if (!RankHandler::AllPlacementMatchesCompleted(rank->Type, rank->PlacementResultDivision))
            _tierName->SetKey("$M_MANAGER_MATCH_LANDING_PLACEMENT_INPROGRESS");
        else
            _tierName->SetCustomTranslationGetter([rank](const Locale&) { return ManagerDivisionName(rank->Division); })
                .ForceUpdate();
    }

    void ShowPanel(const Node& panel) const {
        // A popup opened from one panel would otherwise stay over the other. The closing is not
        // awaited, so the panels switch at once.
        CloseAllPopups(DestroyCancellationToken()).Forget();
        _field->FinishAnimations();
        _formationPanel->SetActive(panel == *_formationPanel);
        _personalTacticsPanel->SetActive(panel == _personalTacticsPanel->GetNode());
    }

    // Edits survive a change of preset: after editing squad 1 and looking at squad 2, the user
    // finds the edited copy of squad 1 again. The id changes before each dispatch, because
    // `OnModifiedSquadUpdated` files the incoming squad under it; with the old id, the new squad
    // would take the place of the previous one. An id without a saved squad leaves everything as
    // it was.
    void ShowSquad(int squadId) {
        _field->FinishAnimations();
        if (const auto copy = TemporarySquad(squadId)) {
            _currentSquadId = squadId;
            return Dispatch(PreMatchTemporarySquadUpdatedAction{squadId, copy});
        }
        const auto saved = CurrentTeam()->FindSquad(squadId);
        if (!saved)
            return;
        // The clone keeps the user's changes for this match out of the saved squad.
        const auto copy = TeamsHandler::CloneTeamSquadData(*saved);
        // Starts on the tactic saved for this match type, or on the first index, 0, when none is.
        copy->TeamSquadList->LatestTacticIdx = copy->TacticsIdx().ValueOr(MatchTypeKey, 0);
        _currentSquadId = squadId;
        Dispatch(PreMatchTemporarySquadCreatedAction{squadId, copy});
    }

    // Files the squad from the store as the temporary copy of the current id. When the store has
    // lost its squad, `ShowSquad` finds the existing copy and dispatches it again, which restores
    // the editing squad without losing edits.
    void OnModifiedSquadUpdated() {
        const auto squad = GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
        // Without a copy under the current id, the store's squad may not be one this screen has
        // put there, so it is not filed. The check also ensures that the map written to below
        // exists.
        if (!IsIdle() || !TemporarySquad(_currentSquadId))
            return;
        // The dashboard drops the editing copy as it closes, which may be after this screen has opened.
        if (!squad)
            return ShowSquad(_currentSquadId);
        (*GetState<RankedManagerPreMatchState>().SquadIdToTemporarySquadsData)[_currentSquadId] = squad;
        // A squad with one card in two slots is filed all the same, but the salary on display
        // stays the last one worked out.
        if (PlayersHandler::PlacesACardTwice(*squad))
            return;
        _currentSalary = CardIndex::Of(GetState<PlayersState>().ExpandedPlayers.Get())->TeamSalary(squad);
        _salary->UpdateSalary(_currentSalary, SalaryCap());
    }

    void OnPersonalTacticsUpdated() {
        // Until the panel has been shown, the store holds the edits of whichever screen used it last.
        const auto& edited = GetState<PersonalTacticsState>();
        const auto squad = TemporarySquad(_currentSquadId);
        // The positions are put straight into the temporary copy without an action. `ToTempSquad`
        // later reads them from there for the request.
        if (IsIdle() && squad && edited.ModifiedStatus && _personalTacticsPanel->IsActiveAndEnabled())
            squad->LatestTactic()->Positions = edited.Positions;
    }

    void OnMatchupStoreUpdated() {
        if (!IsIdle() || GetState<MatchupState>().IsTutorialActive)
            return;
        // The flag is cleared by the first idle update after a request, so later ones do not
        // repeat the notice. The exchange stands first in the condition on purpose: the flag has
        // to fall even when the failure has already been told elsewhere.
        _proceedButton->SetOutsideActive(true);
        // One notice is enough: this one is for a request that came back without a match and untold.
        if (std::exchange(_matchRequested, false) && !GetState<MatchupState>().IsFailureTold)
            ShowNotice(GenericInfoPopupConfig::DefaultTitle, "$M_MANAGER_NETWORK_ERROR_DISCONNECT_POPUP_TITLE");
    }

    // Runs the checks in a fixed order and stops at the first that refuses, so the user gets one
    // refusal at a time. Only a squad that passes them all reaches `RequestMatch`.
    void ProceedScreen() {
        // The animations end first and the store's squad is then taken in once more, so the checks
        // and the request work on the latest edits.
        _field->FinishAnimations();
        OnModifiedSquadUpdated();
        const auto squad = TemporarySquad(_currentSquadId);
        if (!squad)
            return;
        // A squad that puts one card in two slots has no salary to weigh; it is refused for what it is just below.
        if (!PlayersHandler::PlacesACardTwice(*squad) &&
            PlayersHandler::GetTeamSalary(_registeredPlayers, squad) > SalaryCap())
            return OpenPopup(SalaryOverCapMatchStartPopupConfig{_currentSalary}).Forget();
        if (PlayersHandler::CheckIfMainPlayersAreDuplicated(_registeredPlayers, squad))
            return ShowNotice("$M_MANAGER_PLAYER_REDUPLICATION_ERROR_POPUP_TITLE",
                              "$M_MANAGER_PLAYER_REDUPLICATION_ERROR_POPUP_INFO");
        if (!CheckPlayLimit() || squad->Captain().empty())
            return;
        // The cards are read again from the store, since `_registeredPlayers` is the list as it
        // was at `Start`. Expiry is judged by the synchronized clock, not by the device's own.
        if (TimeLimitedPlayerHandler::IsSquadContainsExpiredPlayer(
                PlayersHandler::GetRegisteredPlayers(GetState<PlayersState>().Cards()), *squad, Now()))
            return ShowNotice(GenericInfoPopupConfig::DefaultTitle, "$M_POPUP_TIMELIMITPLAYER_MATCHALERT_INFO");
        RequestMatch(*squad);
    }

    /// Warns when few matches are left, and refuses when none is.
    static bool CheckPlayLimit() {
        constexpr auto Title = "$M_MANAGER_COMMON_NOTICE_TITLE";
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // The limit below is read through the account, so a missing one has to stop the method
        // here.
        Core::ValidationUtils::ThrowWhenNull(
            account, "Account", "No account information (logout? E2E tests?) when trying to show prematch screen");
        const auto limit = account->Playlimit;
        if (account->Igr || !limit || limit->Count > MatchupConstants::PlayLimitWarningCount || limit->ResetAt > Now())
            return true;

        // The warning does not hold up the match: the popup is not awaited, and the caller goes on
        // with its remaining checks.
        if (limit->Count > 0) {
            ShowNotice(Title, "$AUTOPLAY_MESSAGE_DES_3", std::to_string(limit->Count));
            return true;
        }
        const TimeSpan span = Now() - limit->ResetAt;
        ShowNotice(Title, Localize("$AUTOPLAY_MESSAGE_DES_1") +
                              Localize("$AUTOPLAY_MESSAGE_DES_2", {span.Days(), span.Hours(), span.Minutes()}));
        return false;
    }

    void RequestMatch(const TeamSquadData& squad) {
        // The button and the flag change before the dispatches, because `OnMatchupStoreUpdated`
        // may run in response and needs to find the request marked.
        _proceedButton->SetOutsideActive(false);
        _matchRequested = true;
        // The id names the saved squad, while the temporary squad carries the edited lineup and
        // tactics. The edits thus reach the match without being saved first.
        const auto request = RefOf(Server::MatchRequest{
            .SquadId = _currentSquadId,
            .TacticId = squad.LatestTacticId(),
            .TeamColors = ToTeamColors(GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData),
            .TemporarySquad = ToTempSquad(squad),
            .MatchType = MatchupConstants::ManagerModeMatchType,
        });
        Dispatch(PreMatchScreenEnterAction{false});
        Dispatch(RankedManagerModeMatchRequested{request});
    }

    // Does not wait for the popup to close. The description may be a key or, as in
    // `CheckPlayLimit`, text that is already localized.
    static void ShowNotice(std::string title, std::string description, std::optional<std::string> parameter = {}) {
        auto notice = GenericInfoPopupConfig::Message(std::move(description));
        notice.PopupTitle = std::move(title);
        notice.PopupDescriptionParam = std::move(parameter);
        OpenPopup(std::move(notice)).Forget();
    }

    Bound<RadioButtons> _presets{this, "presets"};
    Bound<CdnImage> _clubCrest{this, "clubCrest"};
    Bound<LocalizedText> _tierName{this, "tierName"};
    Bound<CurrencyDisplay> _clubValue{this, "clubValue"};
    Bound<TeamColorEmblems> _teamColors{this, "teamColors"};
    Bound<SquadManagementSalaryInfo> _salary{this, "salary"};
    Bound<TacticsDropdownController> _tacticsDropdown{this, "tacticsDropdown"};
    Bound<Button> _formationTab{this, "formationTab"};
    Bound<Button> _personalTacticsTab{this, "personalTacticsTab"};
    Bound<Node> _formationPanel{this, "formationPanel"};
    Bound<Field> _field{this, "field"};
    Bound<ModifiedTeamPersonalTacticsPanel> _personalTacticsPanel{this, "personalTacticsPanel"};
    Bound<ManagerModeLandingMatchProceedButton> _proceedButton{this, "proceedButton"};

    // Taken once in `Start`; cards that arrive later are not in it.
    PlayerList _registeredPlayers;
    // The key of the temporary copy on show. It has to change together with the squad in the
    // store.
    int _currentSquadId = 0;
    // The last salary worked out for a squad without a repeated card; the popup for a squad over
    // the cap shows it.
    std::int64_t _currentSalary = 0;
    /// A request from this screen is outstanding.
    bool _matchRequested = false;
};
VEXO_SCREEN(PreMatchScreen)

} // namespace
} // namespace VEXO::Game::UI
