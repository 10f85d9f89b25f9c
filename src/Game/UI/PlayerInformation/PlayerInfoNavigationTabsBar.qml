import Vexo
import QtQuick.Layouts

// The page tabs of the information and comparison popups: a `TabFace` for each of the `tabPages`, in order.
Item {
    default property alias tabs: strip.tabs
    property list<Item> tabPages

    Layout.fillWidth: true
    implicitHeight: Theme.touch

    Script {
        type: "PlayerInfoNavigationTabsBar"
        property Item tabButtons: strip.row
        property Item backgroundContainer: tabsBackground
    }

    Item { id: tabsBackground; anchors.fill: parent }
    TabStrip { id: strip; anchors.fill: parent }
}
