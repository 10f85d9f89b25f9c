import Vexo
import QtQuick.Layouts

HStack {
    id: time

    // Set by code.
    property bool urgent
    readonly property color tint: urgent ? Theme.danger : Theme.muted

    Layout.fillWidth: false
    spacing: 8

    Script { type: "EventRemainingTime" }

    Icon { id: burningImage; name: "whatshot"; size: 36; color: time.tint }
    Icon { name: "schedule"; size: 34; color: time.tint; visible: !burningImage.visible }
    Label { id: remainingTime; size: Theme.fontCaption; weight: Font.DemiBold; color: time.tint }
}
