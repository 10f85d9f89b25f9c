import Vexo
import QtQuick.Layouts

VStack {
    Script { type: "EventDetailsProgress" }

    HStack {
        Heading { id: accumulatedText; Layout.fillWidth: true }
        EventPlatformNote { id: platformText }
    }
    AdaptiveScroll {
        id: rewardAdaptiveScroll
        Layout.preferredHeight: 440
        vertical: false
        itemTemplate: Component { EventDetailsProgressItem {} }
    }
}
