import Vexo
import QtQuick.Layouts

// The rewards for the total number of draws, four at a time.
GachaRewardsPanelFrame {
    id: panel

    // Set by code: more rewards than fit, so the row is paged.
    property bool paged

    Script {
        type: "GachaAccumulateRewardsPanel"
        property Component rewardItemTemplate: GachaAdditiveRewardCell {}
        property Item receiveAllRewardsButtonText: receiveAllRewardsButton.label
        property Item receiveAllRewardsButtonImage: receiveAllRewardsButton
    }

    HStack {
        Layout.fillHeight: false
        Layout.fillWidth: false
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: panel.width - 2 * Theme.padding
        spacing: Theme.gapSmall

        IconButton { id: prevButton; icon: "chevron_left" }
        ScrollRow {
            id: scrollbar
            Layout.fillWidth: true
            Layout.preferredWidth: rewardItemsTransform.implicitWidth
            Layout.preferredHeight: 360

            RowLayout { id: rewardItemsTransform; spacing: Theme.gapSmall }
        }
        IconButton { id: nextButton; icon: "chevron_right" }
    }
    PageDotsBar { id: stepDots; Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false }
}
