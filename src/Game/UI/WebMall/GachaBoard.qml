import Vexo
import QtQuick.Layouts

// The gacha board: fourteen prizes on a ring, clockwise from the top-left corner, around the draw buttons.
Item {
    id: board

    readonly property real cell: (width - 4 * Theme.gapSmall) / 5

    Script {
        type: "GachaBluemarbleTemplate"
        property list<Item> rewardItems: ring.children
    }

    Layout.fillWidth: true
    implicitHeight: 4 * cell + 3 * Theme.gapSmall

    Item {
        id: ring
        anchors.fill: parent

        GachaBoardSlot { col: 0; row: 0 }
        GachaBoardSlot { col: 1; row: 0 }
        GachaBoardSlot { col: 2; row: 0 }
        GachaBoardSlot { col: 3; row: 0 }
        GachaBoardSlot { col: 4; row: 0 }
        GachaBoardSlot { col: 4; row: 1 }
        GachaBoardSlot { col: 4; row: 2 }
        GachaBoardSlot { col: 4; row: 3 }
        GachaBoardSlot { col: 3; row: 3 }
        GachaBoardSlot { col: 2; row: 3 }
        GachaBoardSlot { col: 1; row: 3 }
        GachaBoardSlot { col: 0; row: 3 }
        GachaBoardSlot { col: 0; row: 2 }
        GachaBoardSlot { col: 0; row: 1 }
    }
    VStack {
        anchors { fill: parent; margins: board.cell + Theme.gap }
        spacing: Theme.gapSmall

        HStack {
            id: rollLimitInfoContainer
            Layout.alignment: Qt.AlignHCenter
            Layout.fillHeight: false
            spacing: Theme.gapSmall

            Label { id: rollLimitInfoTitle; size: Theme.fontSmall; weight: Font.Bold }
            Label { id: rollLimitInfoCount; size: Theme.fontSmall }
        }
        Spacer {}
        HStack {
            Layout.fillHeight: false
            spacing: Theme.gap

            RollButton { id: singleRollButton; Layout.fillWidth: true }
            RollButton { id: multiRollButton; Layout.fillWidth: true }
        }
        TextButton {
            id: infoLinkButton
            Layout.alignment: Qt.AlignHCenter
            icon: "info"
            compact: true
            key: "$M_CASHSHOP_WEBMALL_INFO_LINK"
        }
    }
}
