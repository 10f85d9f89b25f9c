import Vexo
import QtQuick.Layouts

// One part of a scouter's condition, with its tick.
HStack {
    spacing: Theme.gapSmall
    Layout.fillWidth: true

    Script {
        type: "TradeScoutConditionPartDisplay"
        property Component classIcon: PlayerClassIcon { size: 32 }
        property color fulfilledColor: Theme.accent
        property color notFulfilledColor: Theme.faint
    }

    Icon { id: fulfilledCheckmark; property bool fulfilled; name: fulfilled ? "check_circle" : "radio_button_unchecked"; size: 36; color: Theme.faint }
    Label { id: conditionDescription; Layout.fillWidth: true; size: Theme.fontCaption; wrapMode: Text.Wrap }
    Item {
        id: classList
        implicitWidth: classesParent.implicitWidth
        implicitHeight: 32
        visible: false

        Row { id: classesParent; spacing: 4 }
    }
}
