import Vexo

Item {
    /// Length over width. The pitch is never shorter, and scrolls when it is longer than the view.
    readonly property real shape: 1.3
    /// Where the markings of the near end begin, the arc above its penalty area included: notices stay above it.
    readonly property real nearEndTop: pitch.y + playingArea.y + playingArea.height - nearEnd.reach

    clip: true

    Script { type: "ManagerModeGameField"; property Component tokenTemplate: PlayerGoStone {} }

    Rectangle {
        id: pitch

        readonly property point anchor: Qt.point(0.5, 0.5)
        readonly property point pivot: Qt.point(0.5, 0.5)

        width: parent.width
        height: Math.max(parent.height, width * shape)
        color: Theme.pitch

        Repeater {
            model: 7

            Rectangle { y: 2 * index * height; width: pitch.width; height: pitch.height / 14; color: Theme.wash(Theme.text, 0.035) }
        }
        Chalk {
            id: playingArea
            anchors { fill: parent; margins: 36; topMargin: 44; bottomMargin: 44 }

            Rectangle { anchors.centerIn: parent; width: parent.width - 6; height: Theme.stroke; color: playingArea.border.color }
            Chalk { anchors.centerIn: parent; width: parent.width * 0.26; height: width; radius: width / 2 }
            Spot { anchors.centerIn: parent }
            End {}
            End { id: nearEnd; rotation: 180 }
            Item {
                id: ball

                readonly property point anchor: Qt.point(0.5, 0.5)
                readonly property point pivot: Qt.point(0.5, 0.5)

                width: 30
                height: 30
                z: 3

                Rectangle { anchors.centerIn: parent; width: 56; height: 56; radius: 28; color: Theme.wash(Theme.gold, 0.25) }
                Rectangle { x: 3; y: 6; width: 30; height: 30; radius: 15; color: Theme.wash(Theme.ink, 0.45) }
                Picture { id: ballFace; anchors.fill: parent; source: "match/ball" }
            }
        }
    }
    // Clipping is square, so the corners are rounded by covering them, as a ring around the field would, but in pieces:
    // a ring as large as the field costs the software renderer a block of memory of the field's size in every frame.
    Repeater {
        model: 4

        Item {
            readonly property bool isRight: index % 2 === 1
            readonly property bool isBottom: index >= 2

            x: isRight ? parent.width - Theme.radius : -Theme.radiusSmall
            y: isBottom ? parent.height - Theme.radius : -Theme.radiusSmall
            width: Theme.radius + Theme.radiusSmall
            height: width
            clip: true

            Rectangle {
                x: isRight ? parent.width - width : 0
                y: isBottom ? parent.height - height : 0
                width: 2 * radius
                height: width
                radius: Theme.radius + border.width
                color: "transparent"
                border { width: Theme.radiusSmall; color: Theme.background }
            }
        }
    }
    // The field's edges, which need not lie on whole pixels, are softened as the ring would soften them.
    Repeater {
        model: 4

        Rectangle {
            readonly property bool isAcross: index < 2
            readonly property bool isFar: index % 2 === 1

            x: isAcross ? 0 : isFar ? parent.width : -width
            y: isAcross ? (isFar ? parent.height : -height) : 0
            width: isAcross ? parent.width : Theme.radiusSmall
            height: isAcross ? Theme.radiusSmall : parent.height
            // Only a rounded rectangle is drawn smooth at a fraction of a pixel.
            radius: 1
            color: Theme.background
        }
    }

    component Chalk: Rectangle {
        color: "transparent"
        border { width: Theme.stroke; color: Theme.chalk }
    }
    component Spot: Rectangle {
        width: 10
        height: 10
        radius: 5
        color: Theme.chalk
    }
    // The markings of the far end.
    component End: Item {
        id: end

        readonly property real spotY: height * 11 / 105
        readonly property real arcRadius: width * 0.13
        // How far the markings reach into the pitch.
        readonly property real reach: Math.min(penaltyArea.height + height / 10, spotY + arcRadius)

        anchors.fill: parent

        Chalk { id: penaltyArea; anchors.horizontalCenter: parent.horizontalCenter; width: end.width * 0.59; height: end.height * 0.157 }
        Chalk { anchors.horizontalCenter: parent.horizontalCenter; width: end.width * 0.27; height: end.height * 0.052 }
        Chalk {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.stroke - height
            width: end.width * 0.12
            height: 26
            color: Theme.wash(Theme.text, 0.18)
        }
        Spot { anchors.horizontalCenter: parent.horizontalCenter; y: end.spotY - 5 }
        Item {
            y: penaltyArea.height
            width: end.width
            height: end.height / 10
            clip: true

            Chalk { x: (end.width - width) / 2; y: end.spotY - penaltyArea.height - radius; width: 2 * end.arcRadius; height: width; radius: width / 2 }
        }
    }
}
