import Vexo
import QtQuick.Layouts

// Up to ten reserve players to release at once.
DialogFrame {
    tall: true
    titleKey: "$M_PLAYERLIST_RELEASE_POPUP_TITLE"

    Script {
        type: "PlayerReleasePopup"
        property color confirmedColor: Theme.text
        property color notConfirmedColor: Theme.muted
    }

    // The six orders on one row, as every list's sorters stand.
    SortersRow {
        id: sorters

        Script { type: "PlayerReleaseSorters"; property list<Item> sorterToggles: [byDefault, byOvr, byPosition, byGrade, byValue, byAward] }

        Order { id: byDefault; key: "$M_PLAYERLIST_RELEASE_POPUP_DEFULT" }
        Order { id: byOvr; key: "$M_PLAYERLIST_RELEASE_POPUP_OVR" }
        Order { id: byPosition; key: "$M_PLAYERLIST_RELEASE_POPUP_POSITION" }
        Order { id: byGrade; key: "$M_PLAYERLIST_RELEASE_POPUP_GRADE" }
        Order { id: byValue; key: "$M_PLAYERLIST_RELEASE_POPUP_VALUE" }
        Order { id: byAward; key: "$M_PLAYERLIST_RELEASE_POPUP_AWARD" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        AdaptiveScroll {
            id: list
            anchors.fill: parent
            spacing: Theme.gapSmall
            itemTemplate: Component { PlayerReleaseScrollItem {} }
            spareRowCount: 8
            emptyIcon: "group_off"
            emptyKey: "$M_PLAYERLIST_RELEASE_POPUP_EMPTY"
        }
        Item { id: emptyState; visible: false }
    }
    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        HStack {
            Label { Layout.fillWidth: true; key: "$M_PLAYERLIST_RELEASE_POPUP_TOTAL_VALUE"; color: Theme.muted }
            Badge { id: counter }
            CurrencyDisplay { id: totalPrice; currency: "Bp"; size: Theme.fontSmall }
        }
        HStack {
            Label { Layout.fillWidth: true; key: "$M_PLAYERLIST_RELEASE_POPUP_TOTAL_REWARD"; color: Theme.muted }
            CurrencyDisplay { id: totalReward; currency: "Bp"; size: Theme.fontSmall; color: Theme.gold }
        }
    }
    HStack {
        spacing: Theme.gap

        CheckBox { id: agreement }
        Paragraph { id: agreementText; Layout.fillWidth: true; size: Theme.fontSmall; color: Theme.muted }
    }
    DangerButton { id: confirmButton; key: "$M_PLAYERLIST_RELEASE_POPUP_CONFIRM" }

    // Each order puts the greatest first.
    component Order: Sorter { direction: isOn ? -1 : 0 }
}
