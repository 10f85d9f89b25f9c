import Vexo
import QtQuick.Layouts

// A card's market price at each grade.
DialogFrame {
    titleKey: "$M_TRANSFER_MARKET_CRAFT_INFO"
    tall: true
    spacing: Theme.gap

    Script { type: "TransferMarketCraftInfoPopup"; property Component row: TransferMarketCraftInfoListItem {} }

    Caption { key: "$M_TRANSFER_MARKET_CRAFT_INFO_DESC"; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.WordWrap }
    ScrollColumn {
        Layout.fillHeight: true

        VStack { id: listItems; spacing: Theme.gapSmall }
    }
}
