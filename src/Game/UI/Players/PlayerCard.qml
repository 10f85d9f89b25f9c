import Vexo

Item {
    id: card

    property bool displayBorderOutline: true
    // Set by code, from the class.
    property color fontColor: Theme.text
    property color salaryColor: Theme.raised

    implicitWidth: 480
    implicitHeight: 668

    Script { type: "PlayerCard" }

    Item {
        id: face

        // The design's size to the card's. The two layers of vector art that fill the card are drawn for the pixels
        // that it covers.
        readonly property real fit: Math.min(card.width / width, card.height / height)
        property real swell: 1

        anchors.centerIn: parent
        width: 480
        height: 668
        scale: fit * swell

        Picture { id: cardBackground; anchors.fill: parent; shownScale: face.fit }
        Picture { id: image; x: 104; y: 62; width: 368; height: 368 }
        Picture { id: photoCover; anchors.fill: parent; shownScale: face.fit }
        Picture { id: cardBorderOutline; anchors.fill: parent; source: "card_outline"; color: "transparent"; visible: card.displayBorderOutline }

        Label {
            id: ovr
            x: 22; y: 28; width: 146; height: 108
            centered: true
            size: 100
            weight: Font.ExtraBold
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideNone
            color: card.fontColor
        }
        Label { id: positionText; x: 22; y: 128; width: 146; centered: true; size: Theme.fontHeading; weight: Font.Bold; color: card.fontColor }
        Picture { id: nationalityFlagImage; x: 57; y: 196; width: 76; height: 52; radius: 6 }
        Picture { id: clubTeamCrestImage; x: 57; y: 264; width: 76; height: 80 }
        Picture { id: clubLeagueCrestImage; x: 65; y: 354; width: 60; height: 60 }

        LivePerformanceIcon { id: livePerformanceIcon; anchors { right: parent.right; rightMargin: 32 } y: 36; size: 52; textColor: card.fontColor }
        Rectangle {
            id: restoreAction
            x: 392; y: 352; width: 64; height: 64; radius: 32
            color: Theme.blue
            visible: false

            Icon { anchors.centerIn: parent; name: "restore"; size: 48; color: Theme.ink }
        }

        PlayerClassNameDisplay {
            id: classNameDisplay
            anchors.horizontalCenter: parent.horizontalCenter
            y: 428
            width: Math.min(implicitWidth, 432)
            height: 90
            size: 48
            shrinks: true
        }
        SalaryTag { id: salary; x: 44; y: 528; height: 46; textColor: card.fontColor; color: card.salaryColor }
        GradeIcon { id: grade; anchors.horizontalCenter: parent.horizontalCenter; y: 542; width: 118; height: 68 }
        AdditionalPlayerIconContainer { id: additionalPlayerIconContainer; x: 368 - width / 2; y: 524; size: 54 }
    }
    Sequence {
        id: selectionAnimation
        Step { target: face; property: "swell"; from: 1; to: 1.07; duration: Theme.quick }
        Step { target: face; property: "swell"; from: 1.07; to: 1; at: Theme.quick }
    }
}
