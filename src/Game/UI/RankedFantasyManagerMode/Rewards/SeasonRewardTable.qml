import Vexo
import QtQuick.Layouts

// The looks of the three reward tables; each adds its script.
Item {
    property alias noteKey: note.key
    property alias emptyState: emptyState
    property alias itemsParent: rows
    property Component itemTemplate: ManagerModeRewardListItem {}

    Layout.fillWidth: true
    Layout.fillHeight: true

    ScrollColumn {
        anchors.fill: parent

        Paragraph { id: note; size: Theme.fontSmall; color: Theme.muted }
        EmptyState { id: emptyState; icon: "card_giftcard"; key: "$RANK_REWARDS_EMPTY" }
        VStack { id: rows; Layout.fillWidth: true }
    }
}
