import Vexo
import QtQuick.Layouts

CardButton {
    id: item

    // An entry of the list of options, rather than a group's row.
    property bool isOption
    // Set by code.
    property bool opens

    padding: 20
    spacing: Theme.gap
    color: Theme.raised

    Script { type: "InstructionItem" }

    InstructionCard { id: card; implicitWidth: 112; implicitHeight: 72; radius: 18; label.size: Theme.fontSmall }
    VStack {
        spacing: 0

        Caption { id: groupName; Layout.fillWidth: true; size: Theme.fontCaption; visible: !item.isOption }
        Label { id: instructionName; Layout.fillWidth: true; weight: Font.Bold; color: item.selected ? Theme.accent : Theme.text }
        Label { id: description; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.muted; wrapMode: Text.Wrap; visible: item.isOption }
    }
    Icon { name: "unfold_more"; size: 48; color: Theme.muted; visible: item.opens }
}
