import Vexo

// A prize slot of the gacha board. The focus of a draw's reveal lights it up, and a win marks it.
Pressable {
    id: slot

    // Its place on the board's five by four ring.
    property int col
    property int row
    readonly property real cell: parent ? (parent.width - 4 * Theme.gapSmall) / 5 : 0
    // Set by code: "none", "on", "off" or "win".
    property string animation: "none"
    property bool isRare

    Script { type: "GachaBluemarbleRewardItem"; property Item button: slot }

    x: col * (cell + Theme.gapSmall)
    y: row * (cell + Theme.gapSmall)
    width: cell
    height: cell

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.card
        clip: true
        border.width: slot.animation === "on" || slot.animation === "win" ? 8 : (slot.isRare ? Theme.stroke : 0)
        border.color: slot.animation === "on" ? Theme.accent : Theme.gold
        scale: slot.animation === "on" ? 1.06 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Picture { id: bgImage; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.45 }
        Picture { id: winBgImage; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.45 }
        Rectangle {
            anchors.fill: parent
            color: slot.animation === "win" ? Theme.gold : Theme.accent
            opacity: slot.animation === "win" ? 0.4 : (slot.animation === "on" ? 0.3 : 0)
        }
        // Every prize under the line of the count, so that a long count ("x20,000") covers none of it.
        Picture {
            id: itemIcon
            anchors { horizontalCenter: parent.horizontalCenter; top: itemCountContainer.bottom; topMargin: 2 }
            width: parent.width * 0.32
            height: width
        }
        // Two short lines under the icon, so that a prize's whole name is read.
        Label {
            id: itemName
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            size: 24
            weight: Font.Bold
            centered: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            lineHeight: 0.9
            elide: Text.ElideRight
        }
        Rectangle {
            id: itemCountContainer
            anchors { right: parent.right; top: parent.top; margins: 6 }
            width: itemCountText.implicitWidth + 20
            height: 44
            radius: 14
            color: Theme.scrim

            Label { id: itemCountText; anchors.centerIn: parent; size: Theme.fontCaption; weight: Font.Bold }
        }
    }
}
