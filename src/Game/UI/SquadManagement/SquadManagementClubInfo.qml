import Vexo

SquadManagementClubInfoFrame {
    Script { type: "SquadManagementClubInfo" }
}
