/*
 * Fills two panels from the tactic that is currently chosen for the viewed team. Both subscribe in
 * Start to the same derived state and rebuild themselves from it on an update. The first turns the
 * stored numbers into texts; the second fills the fields inherited from its base class and leaves
 * the display to that class.
 */
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanelCommonLogic.h"

namespace VEXO::Game::UI {

namespace {

// The position in the table is the stored value: 0 gives DROPBACK and 4 gives CONSTANTPRESSURE.
// Moving or inserting a key changes what existing tactics show.
constexpr std::array DefensiveStyleValueKeys{"$M_STRATEGY_DEF_NEWTACTIC_DROPBACK", "$M_STRATEGY_DEF_NEWTACTIC_BALANCED",
                                             "$M_STRATEGY_DEF_NEWTACTIC_PRESSUREONHEAVYTOUCH",
                                             "$M_STRATEGY_DEF_NEWTACTIC_PRESSAFTERPOSSESSIONLOSS",
                                             "$M_STRATEGY_DEF_NEWTACTIC_CONSTANTPRESSURE"};
// Indexed by the stored value like the table above, but with four entries, so that 3 is the last
// valid value here.
constexpr std::array OffensiveStyleValueKeys{"$M_STRATEGY_OFF_NEWTACTIC_POSSESSION",
                                             "$M_STRATEGY_OFF_NEWTACTIC_BALANCED", "$M_STRATEGY_OFF_NEWTACTIC_LONGBALL",
                                             "$M_STRATEGY_OFF_NEWTACTIC_FASTBUILDUP"};
// Seven steps from the most defensive to the most attacking, with BALANCED in the middle at 3.
constexpr std::array MentalityValueKeys{
    "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_PARKTHEBUS",  "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ULTRADEFENSIVE",
    "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_DEFENSIVE",   "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_BALANCED",
    "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ATTACKING",   "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ULTRAATTACKING",
    "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_ALLOUTATTACK"};

/// A value beyond the table shows as "-".
template <std::size_t Size>
void ShowChoice(LocalizedText& text, const std::array<const char*, Size>& keys, std::int64_t value) {
    // Size is cast so that both sides compare as signed numbers. With five keys, 4 picks the last
    // one, while 5 and -1 both give the dash.
    if (value >= 0 && value < static_cast<std::int64_t>(Size))
        text.SetKey(keys[value]);
    else
        text.SetText("-");
}

} // namespace

/// The nine team values of the shown tactic, read-only. A stored 0 is the first step, "1".
class TeamDetailsTeamTacticsPanel final : public Core::UI::ComponentEx {
    void Start() override { Subscribe<CurrentTeamInfoDerivativeState>(&TeamDetailsTeamTacticsPanel::OnDataUpdated); }

    void OnDataUpdated() const {
        const auto& tactic = GetState<CurrentTeamInfoDerivativeState>().CurrentTeamTactic;
        // A missing tactic and a tactic without team values end in the same null, and so in the
        // same dashes.
        const auto data = tactic ? tactic->Teamtactics : nullptr;
        if (!data) {
            // Every text is reset, or the values of the tactic shown before would remain. A text
            // added to the panel belongs in this list as well as in the assignments below.
            for (const auto* text :
                 {&_defensiveStyle, &_defensiveWidth, &_defensiveDepth, &_offensiveStyle, &_offensiveWidth,
                  &_offensivePlayerInsideBox, &_offensiveCornerKick, &_offensiveFreeKick, &_mentality})
                (*text)->SetText("-");
            return;
        }
        ShowChoice(**_defensiveStyle, DefensiveStyleValueKeys, data->Defensivestyle);
        ShowChoice(**_offensiveStyle, OffensiveStyleValueKeys, data->Offensivestyle);
        ShowChoice(**_mentality, MentalityValueKeys, data->Teammentality);
        // These values are plain numbers without a table, so a stored 4 shows as "5".
        const auto step = [](LocalizedText& text, std::int64_t value) { text.SetText(std::to_string(value + 1)); };
        step(**_defensiveWidth, data->Defwidth);
        step(**_defensiveDepth, data->Defdepth);
        step(**_offensiveWidth, data->Offwidth);
        step(**_offensivePlayerInsideBox, data->Offplayerinbox);
        step(**_offensiveCornerKick, data->Offcornerkick);
        step(**_offensiveFreeKick, data->Offfreekick);
    }

    Bound<LocalizedText> _defensiveStyle{this, "defensiveStyle"};
    Bound<LocalizedText> _defensiveWidth{this, "defensiveWidth"};
    Bound<LocalizedText> _defensiveDepth{this, "defensiveDepth"};
    Bound<LocalizedText> _offensiveStyle{this, "offensiveStyle"};
    Bound<LocalizedText> _offensiveWidth{this, "offensiveWidth"};
    Bound<LocalizedText> _offensivePlayerInsideBox{this, "offensivePlayerInsideBox"};
    Bound<LocalizedText> _offensiveCornerKick{this, "offensiveCornerKick"};
    Bound<LocalizedText> _offensiveFreeKick{this, "offensiveFreeKick"};
    Bound<LocalizedText> _mentality{this, "mentality"};
};
VEXO_COMPONENT(TeamDetailsTeamTacticsPanel)

/// The players' instructions under the shown tactic, which cannot be edited.
class TeamDetailsPersonalTacticsPanel final : public PersonalTacticsPanelCommonLogic {
    void Start() override {
        // The override hides the base version, which therefore has to be called by name. It runs
        // before the subscription, so the base is set up before an update can arrive.
        PersonalTacticsPanelCommonLogic::Start();
        Subscribe<CurrentTeamInfoDerivativeState>(&TeamDetailsPersonalTacticsPanel::OnDataUpdated);
    }

    void OnDataUpdated() {
        const auto& current = GetState<CurrentTeamInfoDerivativeState>();
        const auto& tactic = current.CurrentTeamTactic;
        // The code below dereferences the tactic and its positions. While anything is missing, the
        // panel keeps what it showed before.
        if (current.CurrentTeamPlayers.empty() || !current.CurrentTeamSquad || !tactic || !tactic->Positions)
            return;
        // The inherited fields are filled first, because the base methods called further down take
        // no arguments and have just these fields to go by.
        TeamSquadData = current.CurrentTeamSquad;
        TacticOverride = tactic;
        Editable = false;
        Team = current.CurrentTeam;
        PlayersData = current.CurrentTeamPlayers;
        // Emptied so that no order made for an earlier team is kept with the new players.
        SortedPlayers = {};
        // Reads PlayersData and TeamSquadData, so it must follow their assignments above;
        // otherwise it would mix the new tactic with the previous team.
        PlayerPositions = PlayerPositionHandler::GetPlayersPositionsInSquad(PlayersData, TeamSquadData, tactic);
        SelectFirstPlayer();
        // The state is the user's own: it gets copies, which the user's edits cannot reach back through.
        Dispatch(PersonalTacticsUpdatedAction{DeepCopy(*tactic->Positions)});
        OnPersonalTacticsUpdate();
    }
};
VEXO_COMPONENT(TeamDetailsPersonalTacticsPanel)

} // namespace VEXO::Game::UI
