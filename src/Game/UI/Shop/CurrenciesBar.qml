import Vexo
import QtQuick.Layouts

// The user's premium balances, side by side.
RowLayout {
    property list<Item> items: [first, second]

    Layout.fillWidth: false
    spacing: Theme.gapSmall

    Script { type: "CurrenciesBar" }

    CurrenciesBarItem { id: first }
    CurrenciesBarItem { id: second }
}
