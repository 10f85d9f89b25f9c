import Vexo
import QtQuick.Layouts

HStack {
    id: summary

    property bool large
    // False leaves out the formations and abilities.
    property bool detailed: true
    property bool appointed
    // The club's crest in its light picture, in place of the dark one.
    property bool lightCrest
    // Set by code.
    property bool vacant

    component Tag: Label {
        leftPadding: 14
        rightPadding: 14
        height: 44
        size: Theme.fontCaption
        weight: Font.DemiBold
        visible: text !== ""

        Rectangle { anchors.fill: parent; z: -1; radius: 12; color: Theme.wash(parent.color, 0.12) }
    }

    Layout.fillWidth: true
    spacing: Theme.gapLarge

    Script { type: "ManagerSummary" }

    Rectangle {
        implicitWidth: summary.large ? 220 : 176
        implicitHeight: implicitWidth
        radius: Theme.radiusSmall
        color: Theme.wash(Theme.text, 0.08)

        Picture { id: managerImage; anchors.fill: parent; radius: parent.radius }
        Picture {
            id: clubImage
            anchors { right: parent.right; bottom: parent.bottom; margins: -Theme.gapSmall }
            width: parent.width * 0.4
            height: width
            visible: !summary.vacant
        }
    }
    VStack {
        Layout.fillHeight: false
        spacing: 8

        Label {
            id: managerName
            Layout.fillWidth: true
            rightPadding: summary.appointed ? appointedMark.width + Theme.gapSmall : 0
            size: summary.large ? Theme.fontTitle : Theme.fontBody
            weight: Font.Bold

            Badge {
                id: appointedMark
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                height: 44
                key: "$M_MANAGER_SELECTION_APPOINTED"
                color: Theme.gold
                visible: summary.appointed
            }
        }
        Caption { id: clubName; Layout.fillWidth: true; Layout.topMargin: -8; color: Theme.wash(Theme.text, 0.65) }
        Row {
            id: formations
            spacing: 8
            visible: summary.detailed && !summary.vacant

            Tag {}
            Tag {}
            Tag {}
        }
        Row {
            id: abilities
            Layout.fillWidth: true
            spacing: 8
            clip: true
            visible: formations.visible

            Tag { color: Theme.accent }
            Tag { color: Theme.accent }
        }
    }
}
