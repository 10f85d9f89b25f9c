import Vexo
import QtQuick.Layouts

// A card that may be spent on the target, with its share of the requirement; selected, it offers to buy a copy.
Item {
    id: row

    // Set by code.
    property bool selected
    property bool checked

    width: parent ? parent.width : 0
    implicitHeight: 160

    Script {
        type: "CraftingTargetMaterialPlayerListItem"
        property Item lockButtonIcon: lockButton.glyph
        property color activeLockButtonIconColor: Theme.accent
        property color inactiveLockButtonIconColor: Theme.muted
        property list<Item> canvasGroups: [portrait, details, priceBlock]
    }

    Pressable {
        id: itemButton
        anchors.fill: parent

        Surface {
            radius: Theme.radius
            color: row.selected ? Theme.raised : Theme.card
            border { width: row.selected || row.checked ? 3 : 0; color: Theme.accent }

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gap

                Item {
                    implicitWidth: 56
                    implicitHeight: 56
                    CheckBox { id: checkbox; anchors.centerIn: parent; enabled: false }
                }
                PlayerPortrait { id: portrait; size: 110 }
                VStack {
                    id: details
                    Layout.fillWidth: true
                    spacing: 4

                    HStack {
                        spacing: 6
                        PlayerClassDisplay {}
                        PlayerNameDisplay { Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
                        Icon { id: lockStatusIcon; name: "lock"; size: 32; color: row.selected ? Theme.text : Theme.muted; visible: false }
                    }
                    HStack {
                        spacing: Theme.gapSmall
                        PlayerPreferredPositionDisplay { id: playerPosition }
                        PlayerOvrDisplay { id: playerOvr; size: Theme.fontButton }
                        PlayerGradeDisplay {}
                    }
                    HStack {
                        spacing: Theme.gapSmall
                        PlayerCraftingBoostBar { id: boostBar; Layout.fillWidth: true }
                        Label {
                            id: pointsText
                            // Room for three digits, so that a short share leaves its bar as long as a long one does.
                            Layout.preferredWidth: Math.max(implicitWidth, widestShare.width)
                            size: Theme.fontCaption
                            weight: Font.Bold
                            color: Theme.accent

                            TextMetrics { id: widestShare; font: pointsText.font; text: "+000%" }
                        }
                    }
                }
                // One width in every row, whether it shows the value or, selected, its buttons: the chance bars
                // beside it line up whatever the values.
                Item {
                    Layout.fillHeight: true
                    Layout.preferredWidth: Math.max(300, priceBlock.implicitWidth, buttons.implicitWidth)

                    PlayerValueDisplay {
                        id: priceBlock
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        showAll: true
                    }
                    HStack {
                        id: buttons
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        spacing: 6
                        LockButton { id: lockButton; visible: false }
                        IconButton { id: purchaseButton; icon: "add_shopping_cart"; tint: Theme.accent; visible: false }
                    }
                }
            }
        }
    }
}
