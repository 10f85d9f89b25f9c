import Vexo

// A card of a pack in a list: who he is and what he is worth. It lights up while selected.
Item {
    id: row

    property bool highlighted

    implicitHeight: 150

    Script { type: "PlayerPackScrollItem" }

    Rectangle {
        anchors { fill: parent; bottomMargin: Theme.gapSmall }
        radius: Theme.radius
        color: row.highlighted ? Theme.raised : Theme.card
        border { color: Theme.gold; width: row.highlighted ? Theme.stroke : 0 }
    }
    Pressable { id: button; anchors.fill: parent }
    HStack {
        id: playerDataSynchronizer
        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }

        PlayerSummary { showsSalary: false }
        PlayerValueDisplay {}
    }
}
