import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillWidth: true
    spacing: 16

    // Each reward keeps a column's width however many share its row (three fit the card), so that a row of
    // two lines up with the rows of three; a lone reward has the row to itself, for its title.
    Script {
        type: "ManagerModeRewardsList"
        property Component rewardsTemplate: ManagerModeRewardItem { Layout.fillWidth: rewardsContainer.visibleChildren.length < 2 }
    }

    Overline { id: rewardsTitle; Layout.fillWidth: true; visible: false }
    GridLayout { id: rewardsContainer; Layout.fillWidth: true; columns: 3; columnSpacing: 16; rowSpacing: 16 }
}
