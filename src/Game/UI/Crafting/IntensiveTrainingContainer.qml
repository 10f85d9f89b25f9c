import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_INTENSIVE_TRAINING"

    Script { type: "IntensiveTrainingContainer" }

    CraftStatDash { id: dash }
    Item {
        implicitWidth: intensiveTrainingText.implicitWidth
        implicitHeight: intensiveTrainingText.implicitHeight
        Label { id: intensiveTrainingText; weight: Font.Bold; visible: false }
        Label { id: animatedIntensiveTrainingText; anchors.fill: intensiveTrainingText; weight: Font.Bold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: intensiveTrainingAdditionalText }
}
