import Vexo
import QtQuick.Layouts

// One step of a chain: bought, current with its price, or locked; a hidden step shows no art until it is next.
Pressable {
    id: step

    property bool wide
    property alias progressLabel: progressLabel
    property alias price: price

    implicitWidth: 220
    Layout.preferredWidth: wide ? 0 : implicitWidth
    Layout.fillWidth: wide
    Layout.fillHeight: true
    Script { type: "ShopChainPackagesScrollItem" }

    Rectangle { id: completeBg; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.wash(Theme.accent, 0.16) }
    Rectangle {
        id: unlockBg
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.raised
        border { width: Theme.stroke * 2; color: Theme.accent }
    }
    Rectangle { id: lockBg; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.raised }
    Rectangle {
        id: unknownBg
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.background
        border { width: Theme.stroke; color: Theme.line }
    }

    VStack {
        anchors { fill: parent; margins: Theme.gapSmall }
        spacing: 4

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { id: icon; anchors.centerIn: parent; width: 72; height: 72 }
            Icon { id: progressIconComplete; anchors.centerIn: parent; name: "check_circle"; size: 52; color: Theme.accent }
            Icon { id: progressIconLock; anchors.centerIn: parent; name: "lock"; size: 44; color: Theme.muted }
        }
        HStack {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: 6
            CurrencyIcon { id: currencyIcon; size: 32 }
            CurrencyValueDisplay { id: price; size: Theme.fontSmall }
        }
        Caption {
            id: progressLabel
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            color: step.stepState === 0 ? Theme.accent : Theme.muted
            elide: Text.ElideRight
        }
    }
    Rectangle {
        id: purchasedOverlay
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.wash(Theme.background, 0.3)
    }

    // Set by code: 0 bought, 1 current, 2 locked, 3 hidden.
    property int stepState
}
