/*
 * Three popups let the user change the team tactics, the personal tactics or the formation of the
 * squad in play, and send the result to the match through store actions. All of them work on the
 * squad held in `ModifiedTeamSquadDataState`, which `Squad` reads afresh at each use. Their common
 * base calls `SaveData` on closing, and each popup decides there which action carries the squad.
 * The team tactics popup also saves whenever its dropdown toggles.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Navigation/MatchPopups.h"
#include "Game/Store/ManagerModeMatch/InMatchActions.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/FieldManagement/Field.h"
#include "Game/UI/FieldManagement/SalaryWarnings.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Game/UI/MatchTactics/TeamTacticsPanel.h"

namespace VEXO::Game::UI {
namespace {

/// A popup that edits the squad in play. Its edits go to the match once, whichever way it is closed.
template <class Config>
class SquadEditingPopup : public Core::UI::HalfPopupOf<Config> {
protected:
    static Ref<TeamSquadData> Squad() {
        return Core::UI::ComponentEx::GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData;
    }

private:
    virtual void SaveData() = 0;

    // A popup that closes before it has started is not saved. `std::exchange` raises the flag
    // while reading it, so a second close, even one raised from inside `SaveData`, sends nothing
    // more.
    void OnBeforeClose() final {
        if (this->HasStarted() && !std::exchange(_isAlreadyClosing, true))
            SaveData();
    }

    bool _isAlreadyClosing = false;
};

class RankedHudTeamTacticsPopup final : public SquadEditingPopup<RankedHudTeamTacticsPopupConfig> {
    void Start() override {
        // This save does not touch the closing flag, so the one made on closing still follows it.
        Observe(_tacticsDropdown->Toggled, [this](bool) { SaveData(); });
    }

    void SaveData() override {
        if (!_teamTactics->SquadData())
            return;
        // The panel saves before `Squad` is read, so the action carries the squad as that save
        // leaves it.
        _teamTactics->SaveData();
        Dispatch(RankedTeamTacticsSaveRequestedAction{Squad()});
    }

    Bound<TeamTacticsPanel> _teamTactics{this, "teamTactics"};
    Bound<TacticsDropdownController> _tacticsDropdown{this, "tacticsDropdown"};
};
VEXO_COMPONENT(RankedHudTeamTacticsPopup)
VEXO_SCREEN_OF(RankedManagerHudTeamTacticsPopup, true, "RankedManagerHudTeamTacticsPopup")

class ManagerModeMatchPersonalTactics final : public SquadEditingPopup<ManagerModeMatchPersonalTacticsConfig> {
    void SaveData() override { Dispatch(RankedTeamPersonalTacticsPopupManuallyClosedAction{Squad()}); }
};
VEXO_COMPONENT(ManagerModeMatchPersonalTactics)
VEXO_SCREEN_OF(RankedManagerHudPersonalTacticsPopup, true, "RankedManagerHudPersonalTacticsPopup")

/// The formation and the substitutions.
class ManagerModeMatchFormation final : public SquadEditingPopup<ManagerModeMatchFormationConfig> {
    static const PlayerList& OurPlayers() { return GetState<MatchupPlayersState>().OurPlayers; }

    void OnCreate() override { _field->ForcePlayerList(OurPlayers()); }

    void Start() override {
        Subscribe<ModifiedTeamSquadDataState>(&ManagerModeMatchFormation::OnSquadChanged);
        const auto squad = Squad();
        // Without a squad the tactic passed is null too, because `LatestTactic` may not be called
        // through a null squad.
        Dispatch(RankedTeamFormationPopupOpenedAction{PlayerPositionHandler::GetPlayersPositionsInSquad(
            OurPlayers(), squad, squad ? squad->LatestTactic() : nullptr)});
    }

    void OnSquadChanged() {
        if (const auto squad = Squad())
            _squadSalary->UpdateSalary(PlayersHandler::GetTeamSalary(OurPlayers(), squad),
                                       GetStore<StaticDataState::Store>().GetSalaryCap());
    }

    void SaveData() override {
        // Ends the moves still running on the field before the squad is read for the action.
        _field->FinishAnimations();
        Dispatch(RankedTeamFormationPopupManuallyClosedAction{Squad()});
    }

    Bound<Field> _field{this, "field"};
    Bound<SquadManagementSalaryInfo> _squadSalary{this, "squadSalary"};
};
VEXO_COMPONENT(ManagerModeMatchFormation)
VEXO_SCREEN_OF(RankedManagerHudFormationSettingsPopup, true, "RankedManagerHudFormationSettingsPopup")

} // namespace
} // namespace VEXO::Game::UI
