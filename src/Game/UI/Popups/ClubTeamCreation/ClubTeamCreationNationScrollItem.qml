import Vexo

EmblemChoiceRow {
    Script { type: "ClubTeamCreationNationScrollItem" }
}
