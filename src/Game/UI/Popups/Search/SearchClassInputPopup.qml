import Vexo
import QtQuick.Layouts

// The classes that the market's search may be narrowed to, found by name.
DialogFrame {
    titleKey: "$M_TM_SEARCH_CLASS_DEFAULT"

    Script { type: "SearchClassInputPopup"; property Component classButtonTemplate: PlayerClassToggleButton {} }

    HStack {
        spacing: Theme.gapSmall

        TextField { id: classSearchField; icon: "search"; key: "$M_TM_SEARCH_CLASS_FIELD" }
        IconButton { id: searchButton; icon: "search"; color: Theme.accent; tint: Theme.ink }
    }
    ScrollView {
        id: classScroll

        Layout.fillWidth: true
        contentHeight: classButtonsParent.implicitHeight
        // As tall as the classes shown, up to a screenful of rows; beyond that they scroll.
        Layout.preferredHeight: Math.min(560, classButtonsParent.implicitHeight)

        Flow {
            id: classButtonsParent
            width: parent.width
            spacing: Theme.gapSmall
        }
    }
    HStack {
        SecondaryButton { id: resetButton; icon: "restart_alt"; key: "$M_TM_SEARCH_RESET" }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
    }
}
