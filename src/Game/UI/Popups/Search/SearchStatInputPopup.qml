import Vexo
import QtQuick.Layouts

// The attribute of one of the search's attribute slots.
DialogFrame {
    Script { type: "SearchStatInputPopup"; property Component statButtonTemplate: PlayerAttributeToggleButton {} }

    Title { id: popupTitleText; Layout.fillWidth: true }
    ScrollView {
        Layout.fillWidth: true
        contentHeight: statButtonsParent.implicitHeight
        Layout.preferredHeight: 760

        Flow {
            id: statButtonsParent
            width: parent.width
            spacing: Theme.gapSmall
        }
    }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
