import Vexo
import QtQuick.Layouts

// A grade of the list with mobile VIP. Closed: its small picture and its time left. Open: its big picture, its
// benefits and, for the mobile grade, the way to buy it.
Pressable {
    id: item

    // Set by code.
    property bool selected
    property bool held

    implicitHeight: content.implicitHeight + 2 * Theme.gap

    Script {
        type: "ExpandableVipItem"
        property Item button: item
        property Component effectTextTemplate: Component { VipEffectListItem {} }
    }

    Surface {
        radius: Theme.radiusSmall
        color: item.selected ? Theme.raised : Theme.card

        ColumnLayout {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Item {
                    id: collapsedPart
                    Layout.preferredWidth: 64
                    Layout.preferredHeight: 64
                    Picture { id: smallImage; anchors.fill: parent; opacity: item.held ? 1 : Theme.disabledOpacity }
                }
                Label { id: gradeName; weight: Font.Bold; color: item.held ? Theme.gold : Theme.muted }
                Label {
                    id: leftText
                    Layout.fillWidth: true
                    size: Theme.fontSmall
                    // A grade held reads in green, a shade brighter once opened.
                    color: !item.held ? Theme.faint : item.selected ? Theme.accent : Qt.darker(Theme.accent, 1.2)
                    elide: Text.ElideRight
                }
                Label { id: rightText; size: Theme.fontCaption; weight: Font.Bold; color: leftText.color; visible: false }
                Icon { id: arrow; name: "expand_more"; size: 48; color: Theme.muted; rotation: item.selected ? 180 : 0 }
            }
            ColumnLayout {
                id: expandedPart
                Layout.fillWidth: true
                spacing: Theme.gapSmall
                visible: false

                Picture {
                    id: bigImage
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 220
                }
                ColumnLayout { id: effectTextsContainer; Layout.fillWidth: true; spacing: Theme.gapSmall }
                Item {
                    id: mvipBuyButtonContainer
                    Layout.fillWidth: true
                    implicitHeight: mvipBuyButton.implicitHeight
                    visible: false
                    PrimaryButton {
                        id: mvipBuyButton
                        anchors.fill: parent
                        key: "$M_VIP_BOOSTPAGE_BUY_MVIP"
                        icon: "smartphone"
                    }
                }
                Caption { id: topVipNotBuyableContainer; key: "$M_VIP_BOOSTPAGE_TOP_NOT_BUYABLE"; color: Theme.muted }
            }
        }
    }
}
