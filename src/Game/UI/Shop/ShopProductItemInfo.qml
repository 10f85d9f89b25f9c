import Vexo
import QtQuick.Layouts

// One line of a product's contents.
HStack {
    spacing: Theme.gapSmall

    Script { type: "ShopProductItemInfo" }

    Icon { name: "check_circle"; size: Theme.fontSmall; color: Theme.accent }
    Label { id: text; Layout.fillWidth: true; size: Theme.fontSmall; elide: Text.ElideRight }
}
