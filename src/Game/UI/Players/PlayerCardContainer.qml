import Vexo

Item {
    property bool displayAdditionalIcon: true

    implicitWidth: 480
    implicitHeight: 668

    Script { type: "PlayerCardContainer" }
}
