import Vexo
import QtQuick.Layouts

// BP protection of the target: the share of its value to protect, what that costs, and what full protection costs.
VStack {
    id: panel

    property alias applyButton: applyButton

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Script {
        type: "BpCraftProtectPanel"
        property color statusInvalidColor: Theme.danger
        property color statusValidColor: Theme.blue
        property color priceColor: Theme.text
    }

    Pressable {
        id: eventTargetInfo
        Layout.fillWidth: true
        implicitHeight: 96
        visible: false

        Surface {
            radius: Theme.radius
            color: Theme.raised
            border { width: 2; color: Theme.gold }

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gapSmall
                Icon { name: "local_offer"; size: 44; color: Theme.gold }
                Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_EVENT_DESC_1"; Layout.fillWidth: true; weight: Font.Bold }
                IconButton { id: eventTargetInfoButton; icon: "info"; tint: Theme.muted }
            }
        }
    }
    Card {
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            HStack {
                Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_2"; color: Theme.muted; Layout.fillWidth: true }
                CurrencyIcon { currency: "Bp" }
                Label { id: basePrice; weight: Font.Bold }
            }
            HStack {
                Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_4"; color: Theme.muted; Layout.fillWidth: true }
                CurrencyIcon { id: fullProtectionIcon; currency: "Bp" }
                Label { id: fullProtectionPrice; weight: Font.Bold }
            }
            Caption { id: fullProtectionGuideText; color: Theme.muted; Layout.fillWidth: true; wrapMode: Text.WordWrap; elide: Text.ElideNone }
        }
    }
    CraftBpProtectClassTooltip {}
    Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_DESC_3"; color: Theme.muted }
    CraftBpProtectionPercentageSlider { id: slider }
    HStack {
        Label { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_NEED_BP"; Layout.fillWidth: true }
        CurrencyIcon { currency: "Bp" }
        Label { id: needBp; size: Theme.fontHeading; weight: Font.Bold }
    }
    Caption { id: statusText; Layout.fillWidth: true; wrapMode: Text.WordWrap; elide: Text.ElideNone; visible: false }
    PrimaryButton { id: applyButton; key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_APPLY"; Layout.fillWidth: true }
    Spacer {}
}
