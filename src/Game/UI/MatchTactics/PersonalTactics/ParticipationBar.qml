import Vexo
import QtQuick.Layouts

VStack {
    id: bar

    property bool isAttack
    // Set by code.
    property int level
    property bool editable

    Layout.preferredWidth: 480
    spacing: Theme.gapSmall

    Script { type: "ParticipationBar" }

    Label { id: title; Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold }
    HStack {
        id: icons
        spacing: Theme.gapSmall

        Level { id: level1; number: 1 }
        Level { id: level2; number: 2 }
        Level { id: level3; number: 3 }
    }

    component Level: SecondaryButton {
        property int number
        readonly property bool isOn: bar.level === number

        implicitWidth: 120
        implicitHeight: 96
        text: number
        color: !isOn ? Theme.raised : bar.isAttack ? Theme.danger : Theme.blue
        textColor: isOn ? Theme.ink : Theme.muted
        visible: isOn || bar.editable
    }
}
