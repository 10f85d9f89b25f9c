import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true

    Script { type: "EventListPanel" }

    AdaptiveScroll {
        id: eventsScroll
        spacing: Theme.gap
        itemTemplate: Component { EventScrollItem {} }
        emptyIcon: "celebration"
        emptyKey: "$M_EVENT_LIST_EMPTY"
    }
}
