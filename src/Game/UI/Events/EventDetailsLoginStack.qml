import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true
    Layout.preferredHeight: 1000

    Script { type: "EventDetailsLoginStack" }

    HStack {
        Heading { id: accumulatedDaysText; Layout.fillWidth: true }
        EventPlatformNote { id: platformText }
    }
    GridAdaptiveScroll { id: scroll; itemsPerGroup: 3; spacing: Qt.point(16, 16); itemTemplate: Component { EventLoginStackScrollItem {} } }
}
