import Vexo

EmblemChoiceRow {
    Script { type: "ClubTeamCreationLeagueScrollItem" }
}
