import Vexo
import QtQuick.Layouts

// A material's share of the chance, in eight bars.
HStack {
    spacing: 4

    Script { type: "PlayerCraftingBoostBar"; property list<Item> fillBarImages: [bar0, bar1, bar2, bar3, bar4, bar5, bar6, bar7] }

    Bar { id: bar0 }
    Bar { id: bar1 }
    Bar { id: bar2 }
    Bar { id: bar3 }
    Bar { id: bar4 }
    Bar { id: bar5 }
    Bar { id: bar6 }
    Bar { id: bar7 }

    component Bar: Rectangle {
        property bool active
        Layout.fillWidth: true
        implicitHeight: 16
        radius: 4
        color: active ? Theme.accent : Theme.line
    }
}
