import Vexo
import QtQuick.Layouts

Item {
    property Item transitionIn: entrance
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Script { type: "Slice" }

    Rectangle { anchors.fill: parent; color: Theme.background }
    Item {
        id: background
        anchors.fill: parent

        Script { type: "StartScreenTheme" }
        Picture { id: fallbackScreen; anchors.fill: parent; source: "brand/stadium"; fillMode: Picture.Crop }
    }
    VStack {
        id: brand
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.4 - height
        spacing: Theme.gapLarge

        Logo { Layout.alignment: Qt.AlignHCenter }
        Label {
            Layout.alignment: Qt.AlignHCenter
            key: "$M_TITLE_TAGLINE"
            size: Theme.fontButton
            color: Theme.wash(Theme.text, 0.78)
        }
    }
    Sequence {
        id: entrance
        Step { target: background; property: "opacity"; from: 0; to: 1; duration: 250 }
        Step { target: brand; property: "opacity"; from: 0; to: 1; duration: 250 }
        Step { target: brand; property: "scale"; from: 0.94; to: 1; duration: 250 }
    }
}
