import Vexo
import QtQuick.Layouts

// One line of a product's contents.
HStack {
    spacing: Theme.gapSmall

    Script { type: "ShopProductItemInfo" }

    // Beside the first line of a grade's several benefits.
    Icon { name: "check_circle"; size: Theme.fontSmall; color: Theme.accent; Layout.alignment: Qt.AlignTop; Layout.topMargin: 4 }
    Label { id: text; Layout.fillWidth: true; size: Theme.fontSmall; elide: Text.ElideRight }
}
