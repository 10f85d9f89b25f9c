import Vexo
import QtQuick.Layouts

HStack {
    id: display

    property int size: 40
    property alias textColor: livePerformanceText.color

    Layout.fillWidth: false
    spacing: 0

    Script { type: "LivePerformanceIcon" }

    Icon { id: upIconImage; name: "trending_up"; size: display.size; color: Theme.accent; visible: false }
    Icon { id: downIconImage; name: "trending_down"; size: display.size; color: Theme.danger; visible: false }
    Label { id: livePerformanceText; size: display.size * 0.75; weight: Font.Bold }
}
