import Vexo
import QtQuick.Layouts

Card {
    id: row

    // Set by code.
    property int category

    color: Theme.raised
    padding: Theme.gapLarge

    Script {
        type: "TeamColorPopupBoostListItem"
        property Component boostLine: Label { Layout.fillWidth: true; size: Theme.fontSmall; weight: Font.DemiBold; color: Theme.accent }
        property Component playerRow: PlayerClassNameDisplay { Layout.preferredWidth: 400; Layout.preferredHeight: 56; size: Theme.fontSmall }
    }

    HStack {
        spacing: Theme.gapLarge

        TeamColorCategoryEmblemContainer { id: emblem; Layout.alignment: Qt.AlignTop; size: 144 }
        VStack {
            id: boosts
            spacing: 6

            HStack {
                spacing: Theme.gapSmall

                TeamColorCategoryIcon { category: row.category }
                Label { id: boostName; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold; wrapMode: Text.Wrap; maximumLineCount: 2 }
                Icon { name: "group"; size: 40; color: Theme.muted }
                Label { id: playerCount; weight: Font.Bold; color: Theme.muted }
            }
        }
    }
    DropdownButton { id: playersButton; Layout.fillWidth: true; implicitHeight: 80; color: Theme.card }
    GridLayout { id: players; Layout.fillWidth: true; columns: 2; columnSpacing: Theme.gap; visible: false }
}
