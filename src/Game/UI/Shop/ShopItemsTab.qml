import Vexo
import QtQuick.Layouts

// Player packs, special offers and items to use, under their filter.
ShopTabFrame {
    Script { type: "ItemsTab" }

    Item {
        Layout.fillWidth: true
        implicitHeight: filterDropdown.implicitHeight
        z: 1

        DropdownFrame {
            id: filterDropdown
            width: parent.width / 2
            icon: "filter_list"
            Script { type: "StoreItemsTabFilterDropdownController" }
        }
    }
    ShopProductGrid { id: grid }
}
