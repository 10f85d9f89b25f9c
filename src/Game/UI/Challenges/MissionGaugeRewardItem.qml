import Vexo

Item {
    id: slot

    property int place
    // Set by code.
    property bool claimed
    property point pivot: Qt.point(0.5, 1)

    x: 40 + place * 172
    width: 136
    height: parent.height
    visible: false

    Script { type: "MissionGaugeRewardItem" }

    Pressable {
        id: tooltipButton
        width: parent.width
        height: width

        Surface {
            radius: Theme.radiusSmall
            color: Theme.wash(Theme.background, 0.45)
            border { width: slot.claimed ? Theme.stroke : 0; color: Theme.gold }
        }
        Picture { id: rewardImage; anchors { fill: parent; margins: 14 } }
        Badge { id: counter; anchors { right: parent.right; bottom: parent.bottom; margins: -6 } color: Theme.text }
    }
    Rectangle {
        id: claimDot
        anchors.horizontalCenter: parent.horizontalCenter
        y: 164
        width: 32
        height: 32
        radius: 16
        color: slot.claimed ? Theme.gold : Theme.faint
    }
    Label {
        id: pointsText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        size: Theme.fontCaption
        weight: Font.Bold
        color: slot.claimed ? Theme.gold : Theme.text
    }
}
