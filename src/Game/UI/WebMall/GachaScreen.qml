import Vexo
import QtQuick.Layouts

// A gacha event: its pictures, board and reward panels, one under another in the server's order.
ScreenFrame {
    id: screen

    // Set by code.
    property bool hasEvent: true

    titleKey: "$M_CASHSHOP_WEBMALL_TITLE"
    margin: 0
    spacing: 0
    backdrop: [
        Picture { id: bgImage; anchors.fill: parent; fillMode: Picture.Crop },
        Rectangle { anchors.fill: parent; color: Theme.background; opacity: 0.82 }
    ]

    Script {
        type: "GachaScreen"
        property Component bluemarbleBoardTemplate: GachaBoard {}
        property Component accumulateRewardPanelTemplate: GachaAccumulateRewardsPanel {}
        property Component continuousRewardPanelTemplate: GachaContinuousRewardsPanel {}
        property Component gachaAddImageTemplate: Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: width * 0.4
            fillMode: Picture.Crop
        }
    }

    ScrollColumn {
        id: scrollRect
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        visible: screen.hasEvent
    }
    EmptyState {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !screen.hasEvent
        icon: "event_busy"
        key: "$M_CASHSHOP_WEBMALL_FAIL_EVENT_END"
    }

    IconButton {
        id: scrollUpButton
        parent: screen
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        icon: "arrow_upward"
        color: Theme.raised
    }
    // Shown while the board reveals a draw: a touch anywhere on it ends the reveal, and the button says so. The button
    // stands in the title bar, which has nothing else on its right, so that it hides none of the prizes being revealed.
    Pressable {
        id: raycastBlockOverlay
        parent: screen
        anchors.fill: parent

        SecondaryButton {
            id: skipRevealButton
            anchors { right: parent.right; rightMargin: Theme.margin }
            // Centred on the title bar's row, as its own actions are.
            y: Theme.gapSmall + (Theme.headerHeight - Theme.gapSmall - height) / 2
            icon: "fast_forward"
            key: "$M_CASHSHOP_WEBMALL_SKIP_REVEAL"
        }
    }
}
