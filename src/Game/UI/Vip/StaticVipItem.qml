import Vexo
import QtQuick.Layouts

// A top grade: its emblem, the time it has left, and its benefits behind the ⓘ.
Pressable {
    id: item

    // Set by code.
    property bool selected
    property bool active

    Layout.fillWidth: true
    implicitHeight: 112

    Script {
        type: "StaticVipItem"
        property Item button: item
        property Item mainRect: item
        property Component tooltipTemplate: Component { VipTooltip {} }
    }

    Surface {
        radius: Theme.radiusSmall
        color: item.selected ? Theme.raised : Theme.card
        border { width: item.selected ? Theme.stroke : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            VipEmblemHolder { id: vipEmblem }
            Icon { id: timingIcon; name: "schedule"; size: 32; color: text.color; visible: false }
            Label {
                id: text
                Layout.fillWidth: true
                key: "$M_VIP_BOOSTPAGE_INFO_NOBUY"
                size: Theme.fontCaption
                color: !item.active ? Theme.faint : item.selected ? Theme.accent : Theme.text
                elide: Text.ElideRight
            }
            IconButton { id: toolTipButton; icon: "info"; tint: Theme.muted }
        }
    }
}
