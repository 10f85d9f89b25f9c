import Vexo

Item {
    id: display

    // Follows the squad screen's choice of information; elsewhere, switch it off.
    property bool reactToPlayerInformationMode: true
    property int size: 48
    property bool displayPartiallyBoundAsFull
    property bool showAdaptability: true
    property alias icons: content

    implicitWidth: Math.max(content.implicitWidth, size)
    implicitHeight: size

    Script { type: "PlayerAdditionalInformationDisplay" }

    AdditionalPlayerIconContainer { id: content; size: display.size }
}
