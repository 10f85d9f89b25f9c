/*
 * Presents the opponent while the connection to the match is prepared. Store updates fill the
 * line-up and the opponent's details, and a timer starts the relay after a minimum time on screen.
 * Destroying the screen starts the relay too if the timer has not, and then reports the end of the
 * animation. The relay is started at most once per screen, whichever of the two comes first.
 */
#include "Core/UI/Slice.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/LivePerformance/LivePerformanceActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"
#include "Game/UI/RankedFantasyManagerMode/TeamColorEmblems.h"
#include "Game/UI/Resources/DivisionIcons.h"

namespace VEXO::Game::UI {
namespace {

/// Shows the opponent's line-up while the link to the match is made. The loading flow opens the HUD.
class MatchLoadingScreen final : public Core::UI::Slice {
    void Start() override {
        Subscribe<MatchupState>(&MatchLoadingScreen::ShowStatus);
        // One handler serves both states, so a change in either the players or the colour boosts
        // feeds the field again.
        Subscribe<MatchupPlayersState, OpposingTeamColorBoostingDerivativeState>(
            &MatchLoadingScreen::OnMatchupDataUpdate);
        // The players' weekly form is frozen as the screen opens rather than once its delay ends or it goes: a
        // match called off while it loads unlocks the form before this screen is destroyed, and a lock sent then
        // would keep the form frozen with no match to free it.
        Dispatch(LivePerformanceLockUpdateAction{true});
        // The token stops the timer when the screen is destroyed; OnDestroy then takes over the
        // start.
        StartTimer(
            *_minimumTransitionDelay, TimeBase::Game, [this] { StartRelayServer(); }, DestroyCancellationToken());
        Dispatch(MatchLoadingScreenShowed{DestroyCancellationToken()});
    }

    void OnDestroy() override {
        // Comes before the ended action, so the relay start has been dispatched by then even if
        // the screen goes before its delay is over.
        StartRelayServer();
        Dispatch(MatchupAnimationEndedAction{});
    }

    /// A match rejoined after a restart or a pause has long kicked off. The boot marks the rejoining only once it
    /// has opened this screen.
    void ShowStatus() {
        _status->SetKey(GetState<MatchupState>().IsReentry ? "$M_MATCH_LOADING_STATUS_REENTRY"
                                                           : "$M_MATCH_LOADING_STATUS");
    }

    void StartRelayServer() {
        // The exchange sets the flag and returns its old value, so only the first call dispatches.
        if (!std::exchange(_isRelayStarted, true))
            Dispatch(StartRelayServerAction{PerformanceMeasureConstants::Connect});
    }

    void OnMatchupDataUpdate() {
        const auto& sides = GetState<MatchupPlayersState>();
        // Updates may arrive before the sides have been worked out; the handler waits for a later
        // one.
        if (!sides.DataProcessed)
            return;
        const auto opponent = sides.OpponentSide;
        if (!opponent)
            return Loggers::DefaultLogger.LogWarning(
                "Opponent side is null, we are not able to display any sensible information");
        // The tactics are keyed by text, so index 2 is looked up as "2". A missing squad or key
        // gives null, which the next check catches.
        const auto tactic =
            opponent->Squad ? opponent->Squad->Tactics.ValueOr(std::to_string(opponent->Tacticidx), nullptr) : nullptr;
        // Everything below dereferences these values, so a gap in any of them ends the update with
        // a warning and leaves _initialized unset. A later complete update can still fill the
        // screen.
        if (!tactic || !tactic->Positions || !opponent->Managerid || opponent->Accounts.empty())
            return Loggers::DefaultLogger.LogWarning(
                "Match info didn't contain crucial information, did the schema change or server experienced an error?");

        const auto& colors = GetState<OpposingTeamColorBoostingDerivativeState>();
        // The field and the emblems are refreshed at every complete update, because the boosts may
        // change after the players are known.
        _field->Feed(sides.OpponentTeam, sides.OpponentPlayers, colors.SimulatedTeamColorBoostData);
        _teamColors->SetData(colors);
        // What follows is set once, so later updates do not load the images or write the texts
        // again.
        if (std::exchange(_initialized, true))
            return;
        _formationName->SetKey("$M_MANAGER_LOADING_FORMATION_NAME",
                               {FormationsHandler::GetFormationNameFromTactic(*tactic)});
        _logo->SetSpriteAsync(SideLogo(*opponent, TeamCrestSize::Large));
        ShowOwner(*opponent->Accounts.front());
        ShowManager(*opponent->Managerid);
    }

    // The level and name are always written, while the club and the division appear only when the
    // account has them.
    void ShowOwner(const Server::MatchJoinedAccount& owner) const {
        _ownerLevel->SetKey("$M_MANAGER_LOADING_ACCOUNT_LEVEL", {owner.Level});
        _ownerName->SetKey("$M_MANAGER_LOADING_ACCOUNT_ID", {owner.Name});

        // The block is only ever switched on here. Without a club, or with one whose Id is empty,
        // it stays as it was.
        if (const auto club = owner.ClubSystem; club && !club->Id.empty()) {
            _clubBlock->SetActive(true);
            _clubName->SetText(club->Name);
            _clubEmblem->SetSpriteAsync(
                CdnManager::GetClubSystemLogo(TeamCrestSize::Medium, TeamCrestBrightness::Dark, club->Logo));
        }
        if (owner.Divisions) {
            constexpr std::int64_t Unrated = ValueOf(RankDivisions::DivisionUnrated);
            // An account still in placement shows the unrated icon whatever division it carries.
            // An absent placement result does not equal Unrated, so such an account shows its
            // division, or the unrated icon if that is absent as well.
            const bool isInPlacement = owner.PlacementResultDivision == Unrated;
            ShowDivisionIcon(*_divisionIconContainer,
                             isInPlacement ? Unrated : owner.Divisions->Division.value_or(Unrated))
                ->TriggerLoop();
        }
    }

    void ShowManager(std::int64_t managerId) const {
        const auto name = Core::ServiceLocator::Get<Localization>().GetManagerNameRaw(managerId);
        // An unknown manager gets a fixed text instead of a name; the portrait is requested by id
        // all the same.
        _managerName->SetKey("$M_MANAGER_LOADING_COACH_NAME", {name.value_or("No manager name")});
        _managerImage->SetSpriteAsync(CdnManager::GetManager(managerId));
    }

    Bound<Field> _field{this, "field"};
    Bound<CdnImage> _logo{this, "logo"};
    Bound<LocalizedText> _ownerLevel{this, "ownerLevel"};
    Bound<LocalizedText> _ownerName{this, "ownerName"};
    Bound<Node> _clubBlock{this, "clubBlock"};
    Bound<CdnImage> _clubEmblem{this, "clubEmblem"};
    Bound<Text> _clubName{this, "clubName"};
    Bound<Node> _divisionIconContainer{this, "divisionIconContainer"};
    Bound<CdnImage> _managerImage{this, "managerImage"};
    Bound<LocalizedText> _managerName{this, "managerName"};
    Bound<LocalizedText> _formationName{this, "formationName"};
    Bound<TeamColorEmblems> _teamColors{this, "teamColors"};
    Bound<LocalizedText> _status{this, "status"};
    // How long the screen holds back the relay start, five seconds by default.
    Bound<TimeSpan> _minimumTransitionDelay{this, "minimumTransitionDelay", 5_s};

    // Set by the first complete update, not by the first one to arrive.
    bool _initialized = false;
    // Shared by the timer and OnDestroy, both of which call StartRelayServer.
    bool _isRelayStarted = false;
};
VEXO_SCREEN(MatchLoadingScreen)

} // namespace
} // namespace VEXO::Game::UI
