import Vexo
import QtQuick.Layouts

// One attribute that a kick needs, and its value.
HStack {
    property alias label: label
    property alias value: value

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Label { id: label; Layout.fillWidth: true; size: Theme.fontCaption; color: Theme.muted }
    Label { id: value; size: Theme.fontCaption; weight: Font.Bold }
}
