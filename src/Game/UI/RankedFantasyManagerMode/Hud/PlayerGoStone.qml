import Vexo

Pressable {
    id: token

    readonly property point anchor: Qt.point(0.5, 0.5)
    readonly property point pivot: Qt.point(0.5, 0.5)
    property bool isOpponent
    property bool isGoalKeeper
    readonly property color kit: isOpponent ? Theme.theirKit : Theme.ourKit

    width: 60
    height: 60
    z: isOpponent ? 1 : 2
    visible: false

    Script { type: "PlayerGoStone" }

    Rectangle { x: 2; y: 6; width: parent.width; height: width; radius: width / 2; color: Theme.wash(Theme.ink, 0.3) }
    Item {
        id: arrow
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -13; width: 24; height: 16; source: "match/heading" }
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: token.isGoalKeeper ? Qt.darker(token.kit, 2) : token.kit
        border { width: 4; color: token.isGoalKeeper ? Theme.gold : Theme.text }
    }
    Label {
        id: playerDetail
        anchors.centerIn: parent
        size: text.length > 2 ? 20 : Theme.fontCaption
        weight: Font.ExtraBold
    }
    Rectangle {
        id: nameAndStamina
        anchors { top: parent.bottom; topMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: Math.max(playerName.implicitWidth + 20, 84)
        height: 44
        radius: 10
        color: Theme.wash(Theme.background, 0.8)

        Label { id: playerName; anchors.horizontalCenter: parent.horizontalCenter; y: 2; size: 22; weight: Font.DemiBold }
        ProgressBar {
            id: staminaBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 6 }
            height: 6
            color: fillAmount > 0.5 ? Theme.accent : fillAmount > 0.25 ? Theme.gold : Theme.danger
        }
    }
}
