import Vexo

VStack {
    Layout.fillWidth: true
    spacing: 0

    Script { type: "ChoiceList"; property Component option: CheckBox { Layout.fillWidth: true } }
}
