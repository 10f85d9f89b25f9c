import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_INTENSIVE_TRAINING"

    Script { type: "IntensiveTrainingContainer" }

    CraftStatDash { id: dash }
    Label {
        id: intensiveTrainingText
        weight: Font.Bold
        visible: false
        // The same figure, which a result's clip may swell over the first, shown and hidden with it.
        Label { id: animatedIntensiveTrainingText; anchors.fill: parent; weight: Font.Bold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: intensiveTrainingAdditionalText }
}
