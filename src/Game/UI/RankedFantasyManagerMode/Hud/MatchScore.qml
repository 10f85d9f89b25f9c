import Vexo
import QtQuick.Layouts

// What it holds goes under the score.
Rectangle {
    id: board

    default property alias caption: caption.data
    property bool matchEndScore

    Layout.fillWidth: true
    implicitHeight: 216
    radius: Theme.radius
    color: Theme.card

    Script { type: "MatchScore" }

    Picture { id: homeTeamIcon; x: 84; y: 26; width: 116; height: 116 }
    Name { id: homeTeamName; anchors.horizontalCenter: homeTeamIcon.horizontalCenter }
    Picture { id: opponentTeamIcon; x: board.width - 84 - width; y: 26; width: 116; height: 116 }
    Name { id: opponentTeamName; anchors.horizontalCenter: opponentTeamIcon.horizontalCenter }
    Rectangle { id: dash; anchors.horizontalCenter: parent.horizontalCenter; y: 74; width: 44; height: 12; radius: 3; color: Theme.text }
    Goals { id: homeTeamScore; anchors { right: dash.left; verticalCenter: dash.verticalCenter } }
    Goals { id: opponentTeamScore; anchors { left: dash.right; verticalCenter: dash.verticalCenter } }
    Row { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: 140 }

    // A long name takes a second line, then a smaller size down to a floor, and only past that an ellipsis.
    component Name: Caption {
        y: 150
        width: 260
        height: board.height - y - 6
        centered: true
        verticalAlignment: Text.AlignTop
        size: Theme.fontCaption
        weight: Font.DemiBold
        wrapMode: Text.Wrap
        maximumLineCount: 2
        lineHeight: 0.9
        fontSizeMode: Text.Fit
        minimumPixelSize: 20
    }
    component Goals: Label {
        id: goals
        anchors.margins: Theme.gap
        size: 100
        weight: Font.ExtraBold
        text: "0"

        Behavior on text {
            SequentialAnimation {
                PropertyAction {}
                NumberAnimation { target: goals; property: "scale"; from: 1.6; to: 1; duration: 2 * Theme.transition; easing.type: Easing.OutBack }
            }
        }
    }
}
