import Vexo
import QtQuick.Layouts

// The looks of a bulk purchase tab: several players of the filter bought at once, each at no more than the price.
// Its script names the tab.
ScrollColumn {
    property alias classFilter: classFilter
    property alias craftLevelFilter: craftLevelFilter
    property alias ovrFilter: ovrFilter
    property alias retrySearchButton: retrySearchButton
    property alias priceInputButton: priceInputButton
    property alias maxPricePerPlayerDisplay: maxPricePerPlayerDisplay
    property alias countTooltipButton: countTooltipButton
    property alias countDecreaseButton: countDecreaseButton
    property alias countDisplay: countDisplay
    property alias countIncreaseButton: countIncreaseButton
    property alias totalEstimatedCostDisplay: totalEstimatedCostDisplay
    property alias estimatedMinimumBasePriceContainer: estimatedMinimumBasePriceContainer
    property alias estimatedMinimumBasePriceValue: estimatedMinimumBasePriceValue
    property alias warningMessageContainer: warningMessageContainer
    property alias warningMessage: warningMessage
    property alias bulkPurchaseButton: bulkPurchaseButton

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.gap

    Card {
        padding: Theme.gap
        spacing: Theme.gap

        ClassFilter { id: classFilter }
        CraftLevelFilter { id: craftLevelFilter }
        OvrFilter { id: ovrFilter }
        TextButton { id: retrySearchButton; key: "$M_AGENT_GROWTH_UX_FILTER_009"; icon: "refresh"; compact: true; Layout.alignment: Qt.AlignRight }
    }
    Card {
        padding: Theme.gap
        spacing: Theme.gapSmall

        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_010"
            Pressable {
                id: priceInputButton
                implicitWidth: 420
                implicitHeight: 88

                Surface { radius: Theme.radiusSmall; color: Theme.raised }
                RowLayout {
                    anchors { fill: parent; leftMargin: Theme.gapSmall; rightMargin: Theme.gapSmall }
                    CurrencyDisplay { id: maxPricePerPlayerDisplay; Layout.fillWidth: true; showsExact: true }
                    Icon { name: "edit"; size: 36; color: Theme.muted }
                }
            }
        }
        ValueRow {
            key: "$M_AGENT_GROWTH_UX_FILTER_011"
            HStack {
                Layout.fillWidth: false
                spacing: Theme.gapSmall

                InfoButton { id: countTooltipButton }
                StepButton { id: countDecreaseButton; icon: "remove" }
                Label { id: countDisplay; weight: Font.Bold; size: Theme.fontTitle; Layout.preferredWidth: 72; centered: true }
                StepButton { id: countIncreaseButton; icon: "add" }
            }
        }
        Divider {}
        ValueRow { key: "$M_AGENT_GROWTH_UX_FILTER_012"; CurrencyDisplay { id: totalEstimatedCostDisplay; showsExact: true } }
        ValueRow {
            id: estimatedMinimumBasePriceContainer
            key: "$M_AGENT_GROWTH_UX_FILTER_013"
            Label { id: estimatedMinimumBasePriceValue; weight: Font.Bold; color: Theme.accent }
        }
        HStack {
            id: warningMessageContainer
            spacing: Theme.gapSmall
            visible: false

            Icon { name: "warning"; size: 40; color: Theme.danger }
            Label { id: warningMessage; Layout.fillWidth: true; color: Theme.danger; size: Theme.fontSmall; wrapMode: Text.WordWrap }
        }
    }
    PrimaryButton { id: bulkPurchaseButton; key: "$M_AGENT_GROWTH_UX_FILTER_014"; Layout.fillWidth: true }
}
