import Vexo
import QtQuick.Layouts

// The card that leads a mode's main screen.
Rectangle {
    id: hero

    property color tone: Theme.heroTop
    property color fontColor: Theme.text
    property alias modeKey: mode.key
    property alias otherModeKey: switchButton.key
    property alias teamName: title
    property alias subtitle: subtitle
    property alias logo: logo
    property alias switchButton: switchButton
    property alias formation: formation.label
    property alias bp: bp.label

    Layout.fillWidth: true
    implicitHeight: 448
    radius: Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: hero.tone }
        GradientStop { position: 1; color: Qt.darker(hero.tone, hero.fontColor.hslLightness > 0.5 ? 2.6 : 1.25) }
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.padding; rightMargin: 320 }
        spacing: 4

        Overline { id: mode; Layout.fillWidth: true; color: Theme.wash(hero.fontColor, 0.75) }
        Label {
            id: title
            Layout.fillWidth: true
            size: Theme.fontDisplay
            weight: Font.ExtraBold
            color: hero.fontColor
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontHeading
        }
        Label { id: subtitle; Layout.fillWidth: true; color: Theme.wash(hero.fontColor, 0.8) }
        Item { Layout.fillHeight: true }
        HStack {
            spacing: 16

            StatTile { id: formation; key: "$M_HUB_FORMATION"; fontColor: hero.fontColor }
            StatTile { id: bp; Layout.fillWidth: true; key: "$M_MAIN_TEAMVALUE"; fontColor: hero.fontColor; showsCurrency: true }
        }
    }
    Picture {
        id: logo
        anchors.horizontalCenter: switchButton.horizontalCenter
        y: Theme.padding
        width: 264
        height: 264
    }
    ModeSwitchButton {
        id: switchButton
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.padding }
        width: 248
        textColor: hero.fontColor
    }
}
