import Vexo
import QtQuick.Layouts

DialogFrame {
    id: frame

    hasClose: false

    Script { type: "MultiOpenAnimationScreen" }

    Label { id: topCount; Layout.alignment: Qt.AlignHCenter; color: Theme.gold; weight: Font.Bold }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 560

        OpeningBurst { id: burst; anchors.fill: parent }
        Item {
            id: itemSlotController
            anchors.fill: parent

            Rectangle {
                id: itemCard
                anchors.centerIn: parent
                width: 280
                height: 280
                radius: Theme.radiusLarge
                color: Theme.raised
                border { color: Theme.gold; width: Theme.stroke }

                Picture { id: itemIcon; anchors { fill: parent; margins: Theme.gap } }
            }
        }
        OpeningFlash { id: flash }
    }
    SecondaryButton { id: closeButton; key: "$M_ITEM_SKIP" }

    Item {
        id: preOpenAnimationController
        visible: false

        Script {
            type: "PreOpenAnimationController"
            property var clips: ({ "Checked": batchReveal })
        }
    }
    Sequence {
        id: batchReveal
        Step { target: burst; property: "glow"; from: 0.35; to: 1; duration: 400 }
        Step { target: burst; property: "spin"; from: 0; to: 180; duration: 1400; easing: Easing.InOutCubic }
        Step { target: itemCard; property: "scale"; from: 1; to: 0.85; duration: 150 }
        Step { target: itemCard; property: "scale"; from: 0.85; to: 1.2; at: 150; duration: 250; easing: Easing.OutBack }
        Step { target: itemCard; property: "scale"; from: 1.2; to: 0.85; at: 450; duration: 150 }
        Step { target: itemCard; property: "scale"; from: 0.85; to: 1.4; at: 600; duration: 350; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.9; at: 1000; duration: 200 }
        Step { target: flash; property: "opacity"; from: 0.9; to: 0; at: 1200; duration: 250 }
    }
}
