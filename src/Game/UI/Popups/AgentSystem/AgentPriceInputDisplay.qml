import Vexo
import QtQuick.Layouts

// The leading digits of a price, typed, beside the fixed block of its trailing digits.
HStack {
    Layout.fillWidth: true
    spacing: 0

    Script { type: "AgentPriceInputDisplay" }

    CurrencyIcon { currency: "Bp"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    TextField { id: priceInput; characterLimit: 14; key: "$M_AGENT_GROWTH_UX_FILTER_018"; Layout.fillWidth: true }
    Label { id: unitDisplay; size: Theme.fontTitle; weight: Font.Bold; color: Theme.muted }
}
