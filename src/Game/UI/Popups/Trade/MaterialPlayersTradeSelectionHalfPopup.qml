import Vexo
import QtQuick.Layouts

// The reserve cards that may go to the selected scouter.
SheetFrame {
    tall: true
    titleKey: "$M_TRADE_PLAYERLIST_TITLE"

    Script { type: "TradeMaterialPlayerHalfPopup"; property list<Item> sorterToggles: [byDefault, byFit, byOvr, byPosition, byGrade, byPrice] }

    HStack {
        id: sortingTab
        property bool ascending: true
        spacing: Theme.gapSmall

        Order { id: byDefault; key: "$M_TRADE_PLAYERLIST_SORT_DEFAULT" }
        Order { id: byFit; key: "$M_TRADE_PLAYERLIST_SORT_RECOMMENDED" }
        Order { id: byOvr; key: "$M_TRADE_PLAYERLIST_SORT_OVR" }
        Order { id: byPosition; key: "$M_TRADE_PLAYERLIST_SORT_POSITION" }
        Order { id: byGrade; key: "$M_TRADE_PLAYERLIST_SORT_GRADE" }
        Order { id: byPrice; key: "$M_TRADE_PLAYERLIST_SORT_PRICE" }
    }
    AdaptiveScroll {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gapSmall
        itemTemplate: Component { TradeMaterialPlayerListItem {} }
        emptyIcon: "group_off"
        emptyKey: "$M_TRADE_PLAYERLIST_EMPTY"
    }
    HStack {
        spacing: Theme.gap

        CheckBox { id: autoSelectToggle; key: "$M_TRADE_PLAYERLIST_AUTO_SELECT"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.preferredWidth: 360 }
    }

    component Order: Sorter { direction: !isOn ? 0 : sortingTab.ascending ? 1 : -1 }
}
