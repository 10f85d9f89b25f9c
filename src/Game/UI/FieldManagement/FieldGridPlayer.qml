import Vexo

FieldPlayerFace {
    id: entry

    visible: false

    Script { type: "FieldGridPlayer" }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: entry.highlighted ? Theme.wash(Theme.accent) : Theme.card
        border { width: entry.highlighted ? Theme.stroke : 0; color: Theme.accent }
        opacity: entry.presence

        PlayerImageDisplay { x: 4; y: 2; width: 84; height: 84 }
        PlayerPositionDisplay { id: positionDisplay; x: 90; y: 10; size: 38 }
        PlayerSalaryDisplay { x: 90; y: 54; size: 32 }
        PlayerConditionDisplay { x: 8; y: 86; size: 32 }
        PlayerAdditionalInformationDisplay { x: 90; y: 54; size: 32 }
        PlayerGradeDisplay { x: parent.width - 62; y: 55; width: 52; height: 30 }
        PlayerNameDisplay { x: 42; y: 88; width: parent.width - 52; height: 34; size: 26; weight: Font.DemiBold; centered: true }
    }
    SalaryWarningIcon { x: -6; y: -6; visible: entry.overCap }
}
