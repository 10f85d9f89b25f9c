import Vexo

Badge {
    implicitWidth: label.implicitWidth + 20
    implicitHeight: 40
    radius: 10
    label.size: height * 0.58
    textColor: Theme.text

    Script { type: "InstructionCard" }
}
