import Vexo

Picture {
    id: display
    implicitWidth: 48
    implicitHeight: 48

    Script { type: "PlayerNationalClubDisplay" }
}
