import Vexo

Picture {
    id: display

    property bool large

    implicitWidth: 54
    implicitHeight: 36
    radius: 5

    Script { type: "PlayerNationFlagDisplay" }
}
