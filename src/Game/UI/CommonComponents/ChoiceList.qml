import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    spacing: 0

    Script { type: "ChoiceList"; property Component option: CheckBox { Layout.fillWidth: true } }
}
