import Vexo
import QtQuick.Layouts

HintFrame {
    titleKey: "$M_HINT_STARPOINT_TITLE"
    descriptionKey: "$M_HINT_STARPOINT_DESC"

    Script { type: "StarPointHint" }

    HStack {
        spacing: Theme.gapSmall

        CurrencyIcon { currency: "Starpoint" }
        Label { id: currency; Layout.fillWidth: true; weight: Font.Bold }
        Caption { id: expirationDate; color: Theme.gold }
    }
}
