import Vexo
import QtQuick.Layouts

// The VIP programme: the benefits in force now, summed over the grades held, and the grades below.
DialogFrame {
    id: page

    // Set by code.
    property bool showsMobileVip
    property bool hasEffects: true

    titleKey: "$M_VIP_BOOSTPAGE_TITLE"
    // The expandable list of all grades scrolls in what the screen allows; the top grades alone are as tall as
    // their rows.
    tall: page.showsMobileVip
    spacing: Theme.gap

    Script {
        type: "VipBoostPage"
        property Component vipListWithMobileVipTemplate: Component { VipListMobile {} }
        property Component vipListWithoutMobileVipTemplate: Component { VipListNoMobile {} }
    }

    Rectangle {
        id: effectsContainer
        Layout.fillWidth: true
        Layout.preferredHeight: page.showsMobileVip ? 520 : 434
        radius: Theme.radius
        color: page.hasEffects ? Theme.raised : Theme.background
        border { width: 2; color: Theme.line }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gapSmall

            Overline { key: "$M_VIP_BOOSTPAGE_EFFECTS"; Layout.fillWidth: true }
            Caption { id: effectLabel; key: "$M_VIP_BOOSTPAGE_EFFECT_LABEL"; color: Theme.muted; visible: false }
            GridAdaptiveScroll {
                id: gridScroll
                Layout.fillWidth: true
                Layout.fillHeight: true
                itemsPerGroup: 2
                spacing: Qt.point(Theme.gapSmall, Theme.gapSmall)
                itemTemplate: Component { VipEffectContainer {} }
                visible: page.hasEffects
            }
            EmptyState {
                id: noEffectsContainer
                icon: "workspace_premium"
                key: "$M_VIP_BOOSTPAGE_NO_EFFECTS"
                detailKey: "$M_VIP_BOOSTPAGE_NO_EFFECTS_DESC"
                visible: false
            }
        }
    }
    Item {
        id: vipListContainer
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }
}
