import Vexo

// A tick across its parent, the bar, with a tag above or below it.
Item {
    id: pointer

    property real share
    property bool below
    property color tint
    property alias key: caption.key

    anchors.fill: parent

    Script { type: "ManagerModePointsBarCutoffPointer" }

    Rectangle {
        id: tick
        x: Math.min(pointer.width * pointer.share - width / 2, pointer.width - width)
        y: pointer.below ? 0 : -16
        width: 4
        height: pointer.height + 16
        color: pointer.tint
    }
    Pressable {
        id: button
        x: Math.max(0, Math.min(tick.x - width / 2, pointer.width - width))
        y: pointer.below ? pointer.height : -height
        width: tag.implicitWidth
        height: 88

        HStack {
            id: tag
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall

            Label { id: caption; size: Theme.fontCaption; color: pointer.tint }
            Label { id: scoreLabel; size: Theme.fontCaption; weight: Font.Bold }
        }
    }
}
