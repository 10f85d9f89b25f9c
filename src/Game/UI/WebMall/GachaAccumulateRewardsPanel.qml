import Vexo
import QtQuick.Layouts

// The rewards for the total number of draws, four at a time.
GachaRewardsPanelFrame {
    id: panel

    // Set by code: more rewards than fit, so the row is paged.
    property bool paged
    readonly property int cellWidth: 208

    Script {
        id: script
        type: "GachaAccumulateRewardsPanel"
        property int maxDisplayedItems: 4
        property Component rewardItemTemplate: GachaAdditiveRewardCell { Layout.preferredWidth: panel.cellWidth }
        property Item receiveAllRewardsButtonText: receiveAllRewardsButton.label
        property Item receiveAllRewardsButtonImage: receiveAllRewardsButton
    }

    // Paged, the row is exactly as wide as the cells it shows at once, so that each step moves it by one whole cell;
    // the arrows go under it, beside the step dots, and take no room from the cells.
    ScrollRow {
        id: scrollbar
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: panel.paged
            ? script.maxDisplayedItems * panel.cellWidth + (script.maxDisplayedItems - 1) * rewardItemsTransform.spacing
            : rewardItemsTransform.implicitWidth
        Layout.maximumWidth: panel.width - 2 * Theme.padding
        Layout.preferredHeight: 360

        RowLayout { id: rewardItemsTransform; spacing: Theme.gapSmall }
    }
    HStack {
        Layout.fillHeight: false
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        visible: panel.paged

        IconButton { id: prevButton; icon: "chevron_left" }
        PageDotsBar { id: stepDots; Layout.alignment: Qt.AlignVCenter; Layout.fillWidth: false }
        IconButton { id: nextButton; icon: "chevron_right" }
    }
}
