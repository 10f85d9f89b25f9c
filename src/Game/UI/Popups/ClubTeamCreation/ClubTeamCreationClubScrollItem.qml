import Vexo

EmblemChoiceRow {
    Script { type: "ClubTeamCreationClubScrollItem" }
}
