import Vexo
import QtQuick.Layouts

HStack {
    id: row

    property alias key: caption.key
    // Set by code.
    property bool changed

    spacing: 0

    Script { type: "TeamTacticsPopupButton" }

    Label { id: caption; Layout.preferredWidth: 310; size: Theme.fontSmall; color: Theme.muted }
    DropdownButton { id: button; Layout.fillWidth: true; implicitHeight: 88; label.color: row.changed ? Theme.gold : Theme.text }
}
