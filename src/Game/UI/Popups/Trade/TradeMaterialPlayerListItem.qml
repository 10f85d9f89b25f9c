import Vexo
import QtQuick.Layouts

// A reserve card of the material list; a tap highlights it and adds or removes it.
Pressable {
    id: row

    // Set by code.
    property bool highlighted

    width: parent ? parent.width : 0
    // The buttons that a highlighted row shows are kept small enough for it.
    implicitHeight: 150

    Script { type: "TradeMaterialPlayerListItem"; property Item lockButtonIcon: lockButton.glyph }

    Surface {
        radius: Theme.radius
        color: row.highlighted ? Theme.raised : Theme.card
        border { width: row.highlighted ? 3 : 0; color: Theme.accent }

        RowLayout {
            id: content
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            spacing: Theme.gap

            CheckBox { id: checkboxToggleView }
            PlayerPortrait { size: 110 }
            VStack {
                Layout.fillWidth: true
                spacing: 4

                HStack {
                    spacing: 6
                    PlayerClassDisplay {}
                    PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                    Icon { id: lockIcon; name: "lock"; size: 32; color: Theme.muted; visible: false }
                }
                HStack {
                    spacing: Theme.gapSmall
                    PlayerPreferredPositionDisplay { id: playerPosition }
                    PlayerOvrDisplay { id: playerOvr; size: Theme.fontButton }
                    PlayerGradeDisplay {}
                    IconButton { id: recommendedButton; implicitWidth: 64; implicitHeight: 64; icon: "thumb_up"; tint: Theme.accent; visible: false }
                }
            }
            VStack {
                spacing: 4

                HStack {
                    id: priceTransform
                    spacing: 6
                    IconButton { id: overpricedIcon; icon: "block"; tint: Theme.danger; visible: false }
                    PlayerValueDisplay { showAll: true }
                }
                HStack {
                    spacing: 6
                    LockButton { id: lockButton; visible: false }
                    SecondaryButton { id: purchaseButton; compact: true; icon: "shopping_cart"; key: "$M_TRADE_PLAYERLIST_BUY"; visible: false }
                }
            }
        }
        Rectangle { id: inactiveOverlay; anchors.fill: parent; radius: Theme.radius; color: Theme.scrim; visible: false }
    }
}
