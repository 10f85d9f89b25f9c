import Vexo
import QtQuick.Layouts

// Asks before a bulk purchase, with its filter and its cost.
DialogFrame {
    titleKey: "$M_AGENT_GROWTH_UX_FILTER_021"

    Script { type: "AgentBulkPurchaseConfirmPopup"; property list<Item> classIcons: [classSlot1, classSlot2, classSlot3] }

    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_003"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                GradeIcon { id: gradeMin }
                Icon { id: gradeTilda; name: "arrow_right_alt"; size: 36; color: Theme.muted }
                GradeIcon { id: gradeMax }
            }
        }
        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_007"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall
                Label { id: ovrMin; weight: Font.Bold }
                Icon { id: ovrTilda; name: "arrow_right_alt"; size: 36; color: Theme.muted }
                Label { id: ovrMax; weight: Font.Bold }
            }
        }
        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_002"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                PlayerClassIcon { id: classSlot1; Layout.preferredWidth: 100; Layout.preferredHeight: 50; visible: false }
                PlayerClassIcon { id: classSlot2; Layout.preferredWidth: 100; Layout.preferredHeight: 50; visible: false }
                PlayerClassIcon { id: classSlot3; Layout.preferredWidth: 100; Layout.preferredHeight: 50; visible: false }
                HStack {
                    id: infoContainer
                    Layout.fillWidth: false
                    spacing: Theme.gapSmall

                    PlayerClassIcon { id: classIcon; Layout.preferredWidth: 100; Layout.preferredHeight: 50 }
                    Label { id: multipleClasses; weight: Font.Bold }
                    InfoButton { id: classTooltipButton }
                }
            }
        }
        Divider {}
        ValueRow { key: "$M_AGENT_GROWTH_UX_FILTER_010"; CurrencyDisplay { id: pricePerPlayer; showsExact: true } }
        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_011"
            HStack {
                Layout.fillWidth: false
                Label { id: count; weight: Font.Bold }
                InfoButton { id: countTooltipButton }
            }
        }
        ValueRow { key: "$M_AGENT_GROWTH_UX_FILTER_012"; CurrencyDisplay { id: totalPrice; showsExact: true; color: Theme.gold } }
    }
    HStack {
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
