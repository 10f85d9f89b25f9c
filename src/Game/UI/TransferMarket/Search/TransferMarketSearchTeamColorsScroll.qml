import Vexo
import QtQuick.Layouts

// The body of the team-colour list: category and type above the rows, the letter bar beside them.
Item {
    anchors.fill: parent

    Script { type: "TransferMarketSearchTeamColorsScroll" }

    component Choice: DropdownFrame {
        Layout.fillWidth: true
        columns: 2
        bodyWidth: 640
        itemTemplate: Component {
            Chip {
                Layout.fillWidth: true
                Script { type: "ToggleWithText" }
            }
        }
    }

    HStack {
        anchors { top: parent.top; left: parent.left; right: parent.right }
        z: 10
        spacing: Theme.gapSmall

        Choice {
            id: categoriesDropdown
            icon: "category"
            Script { type: "TransferMarketSearchTeamColorCategoryDropdownController" }
        }
        Choice {
            id: typesDropdown
            icon: "filter_list"
            Script { type: "TransferMarketSearchTeamColorTypeDropdownController" }
        }
        PrimaryButton { id: confirmButton; compact: true; key: "$COMMON_CONFIRM"; Layout.alignment: Qt.AlignTop }
    }
    SortersBar { id: signBar; anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 136 } }
}
