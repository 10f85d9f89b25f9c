import Vexo
import QtQuick.Layouts

HintFrame {
    Script { type: "CashHint" }

    VStack {
        id: items
        spacing: Theme.gapSmall

        HStack {
            Overline { Layout.fillWidth: true; key: "$M_HINT_CASH_EXPIRES" }
            Overline { key: "$M_HINT_CASH_AMOUNT" }
        }
    }
    Paragraph { id: extraInfo; size: Theme.fontCaption; color: Theme.muted }
}
