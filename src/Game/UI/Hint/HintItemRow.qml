import Vexo
import QtQuick.Layouts

HStack {
    Layout.fillWidth: true

    Script { type: "HintItemRow" }

    Picture { id: icon; implicitWidth: 72; implicitHeight: 72 }
    Label { id: name; Layout.fillWidth: true; size: Theme.fontSmall }
    Label { id: amount; size: Theme.fontSmall; weight: Font.Bold; color: Theme.gold }
}
