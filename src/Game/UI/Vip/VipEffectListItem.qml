import Vexo
import QtQuick.Layouts

// One benefit of an opened grade.
RowLayout {
    Layout.fillWidth: true
    spacing: Theme.gap

    Script { type: "VipEffectListItem"; property color platformTextColor: Theme.text }

    Label {
        id: description
        Layout.fillWidth: true
        size: Theme.fontSmall
        color: Theme.muted
        elide: Text.ElideRight
    }
    Label { id: effectValue; size: Theme.fontSmall; weight: Font.Bold; color: Theme.accent }
}
