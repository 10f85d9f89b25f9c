import Vexo

FieldPlayerFace {
    id: token

    // Adds stamina, cards and injuries.
    property bool inMatch
    // Set by code.
    property bool swaps
    property bool refused
    property bool glows
    property bool showsIcons: true
    readonly property color ringColor: refused ? Theme.danger : Theme.accent
    readonly property real collisionWidth: 128
    // A token that cannot be picked fades its avatar alone, so its name and rating stay readable.
    property real lockedAvatarAlpha: 0.5
    readonly property real tokenPresence: lifted ? 0.35 : expired ? 0.5 : 1

    width: 168
    height: 164

    Script { type: "FieldPlayerV2" }

    Item {
        anchors.fill: parent
        opacity: token.tokenPresence

        // Under the ring, which marks a picked token over its class's shine.
        Item { id: specialEffects; anchors.fill: avatar; Script { type: "FieldPlayerSpecialEffects" } }
        Rectangle {
            anchors { centerIn: avatar; verticalCenterOffset: 8 }
            width: 132
            height: 132
            radius: 66
            color: Theme.wash(token.highlighted ? token.ringColor : Theme.gold, 0.28)
            border { width: token.highlighted ? 5 : 0; color: token.ringColor }
            scale: token.highlighted ? 1 : token.glows ? 0.85 : 0
            visible: scale > 0

            Behavior on scale { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutBack } }
        }
        PlayerImageDisplay { id: avatar; x: 30; y: -8; width: 108; height: 108; transformOrigin: Item.Bottom; opacity: token.locked ? token.lockedAvatarAlpha : 1 }
        Rectangle {
            id: plate
            y: 88
            width: parent.width
            height: 76
            radius: 16
            color: Theme.wash(Theme.background, 0.92)
            border { width: token.highlighted || token.overCap ? Theme.stroke : 0; color: token.highlighted ? token.ringColor : Theme.danger }

            PlayerPositionDisplay { id: positionDisplay; anchors.horizontalCenter: parent.horizontalCenter; y: 5; size: 38 }
            PlayerNameDisplay { x: 6; y: 42; width: parent.width - 12; height: 30; size: 24; weight: Font.DemiBold; centered: true }
            PlayerStaminaDisplay { x: 12; y: parent.height + 2; width: parent.width - 24; visible: token.inMatch }
        }
        Item {
            anchors.fill: parent
            visible: token.showsIcons

            PlayerSalaryDisplay { id: salaryDisplay; x: -6; y: 57; size: 32; visible: !token.inMatch }
            // Tucked in beside the head, under the plate of a neighbour that stands a row ahead or a step aside.
            PlayerConditionDisplay { id: conditionDisplay; x: token.inMatch ? 4 : 14; y: token.inMatch ? 52 : 32; size: token.inMatch ? 34 : 28 }
            PlayerTeamColorIndicator { x: 4; y: token.inMatch ? 14 : 54; size: 34 }
            PlayerAdditionalInformationDisplay { x: 132; y: 12; size: 36 }
            PlayerGradeDisplay { id: gradeDisplay; x: 122; y: 56; width: 52; height: 30 }
            PlayerMatchEventsDisplay { x: 132; y: 10; visible: token.inMatch }
        }
    }
    SalaryWarningIcon { x: 122; y: 4; visible: token.overCap }
    IconTile {
        x: 118
        y: -20
        size: 56
        radius: 28
        name: token.refused ? "block" : "swap_horiz"
        icon.size: 42
        color: token.ringColor
        tint: Theme.ink
        visible: token.swaps || token.refused
    }
    Sequence {
        id: animator
        Step { target: avatar; property: "scale"; from: 1; to: 1.2; duration: Theme.quick }
        Step { target: avatar; property: "scale"; from: 1.2; to: 1; at: Theme.quick }
    }
}
