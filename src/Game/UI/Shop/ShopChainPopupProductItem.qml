import Vexo
import QtQuick.Layouts

// One content of a chain's step: its art, its count and its name.
HStack {
    spacing: Theme.gapSmall

    Script { type: "ShopChainPopupProductItem" }

    Picture { id: icon; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    Label { id: amount; weight: Font.Bold; color: Theme.gold }
    Label { id: itemName; Layout.fillWidth: true; elide: Text.ElideRight }
}
