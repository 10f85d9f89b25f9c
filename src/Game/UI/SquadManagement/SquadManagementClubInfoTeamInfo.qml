import Vexo

SquadManagementClubInfoFrame {
    Script { type: "SquadManagementClubInfoTeamInfo" }
}
