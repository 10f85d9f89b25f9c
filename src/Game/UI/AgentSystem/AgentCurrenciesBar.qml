import Vexo
import QtQuick.Layouts

// What the user holds of the agents' currencies, one row at a time; the next rolls in from above. The button lists
// them all.
Card {
    Layout.fillWidth: true
    padding: Theme.gapSmall
    radius: Theme.radiusSmall

    Script {
        type: "AgentCurrenciesBar"
        property Component currencyTemplate: AgentCurrenciesBarItem {}
        property real rollAnimationDuration: 0.4
    }

    HStack {
        // One row tall: the line of rows slides behind it.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            clip: true

            Column { id: currenciesLineContainer; width: parent.width }
        }
        InfoButton { id: coinToolTipButton }
    }
}
