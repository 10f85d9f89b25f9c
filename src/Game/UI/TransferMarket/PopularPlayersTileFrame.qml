import Vexo
import QtQuick.Layouts

// The look of a popularity tile: a title, then the first player of its list, or a spinner, or a word that the list is
// empty or could not be fetched. The tile's script says which list; `details` go beside the card.
Pressable {
    id: tile

    default property alias details: details.data
    property alias key: title.key
    property alias icon: glyph.name
    property alias loadingAnimation: loading
    property alias noDataPlaceholder: noData
    // What the tile says when its list is empty.
    property alias noDataKey: noData.key
    property alias failedPlaceholder: failed
    property alias contentContainer: content
    property alias playerCard: playerCard
    property alias priceDisplay: priceDisplay

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    scale: pressed ? 0.98 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.card }
    VStack {
        id: column
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        HStack {
            spacing: Theme.gapSmall

            Icon { id: glyph; color: Theme.accent; size: 48 }
            Heading { id: title; Layout.fillWidth: true }
            Icon { name: "chevron_right"; color: Theme.muted; size: 48; visible: content.visible }
        }
        LoadingState { id: loading; Layout.fillHeight: false; implicitHeight: 240 }
        Caption { id: noData; color: Theme.muted; visible: false }
        HStack {
            id: failed
            spacing: Theme.gapSmall
            visible: false

            Icon { name: "refresh"; color: Theme.accent; size: 40 }
            Caption { key: "$M_TRANSFER_MARKET_POPULAR_FAILED"; Layout.fillWidth: true; wrapMode: Text.Wrap }
        }
        HStack {
            id: content
            spacing: Theme.gap
            visible: false

            PlayerCardContainer { id: playerCard; Layout.preferredWidth: 172; Layout.preferredHeight: 240 }
            VStack {
                id: details
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: Theme.gapSmall

                CurrencyDisplay { id: priceDisplay; currency: "Bp"; size: Theme.fontHeading }
            }
        }
    }
}
