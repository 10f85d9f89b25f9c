import Vexo
import QtQuick.Layouts

// `length` is the number of digits in the code.
VStack {
    id: pad

    property int length: 4

    component Cell: Rectangle {
        property bool filled

        width: 44
        height: 44
        radius: 22
        color: filled ? Theme.accent : "transparent"
        border { width: filled ? 0 : 4; color: Theme.faint }
    }
    component Key: SecondaryButton {
        implicitWidth: 200
        label.size: Theme.fontTitle
    }

    Layout.fillWidth: true
    spacing: Theme.margin

    Script {
        id: script
        type: "ShuffledNumpad"
        property list<Item> numpadButtons: [key0, key1, key2, key3, key4, key5, key6, key7, key8, key9]
        // The cells in the order they stand, kept up as they come: when the layout is built in steps they may come
        // after this is first read, and not in their order.
        property var inputCells: []
    }

    Row {
        id: cellRow

        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.padding

        Repeater {
            id: cells
            model: pad.length
            Cell {}
            onItemAdded: script.inputCells = Array.from({ length: count }, (_, index) => itemAt(index)).filter(cell => cell)
        }
    }
    GridLayout {
        columns: 3
        rowSpacing: 20
        columnSpacing: 20

        Key { id: key0 }
        Key { id: key1 }
        Key { id: key2 }
        Key { id: key3 }
        Key { id: key4 }
        Key { id: key5 }
        Key { id: key6 }
        Key { id: key7 }
        Key { id: key8 }
        Key { id: key9; Layout.row: 3; Layout.column: 1 }
        Key { id: removeLastButton; icon: "backspace"; color: "transparent"; textColor: Theme.muted }
    }
}
