import Vexo

// A card of a pack in a list: who he is and what he is worth. It lights up while selected.
Item {
    id: row

    property bool highlighted

    // As tall as the portrait and the margins around it, so that the picture stays inside the row.
    implicitHeight: playerDataSynchronizer.implicitHeight + 2 * 20 + Theme.gapSmall

    Script { type: "PlayerPackScrollItem" }

    ResultRowFace { id: background; highlighted: row.highlighted }
    Pressable { id: button; anchors.fill: parent }
    HStack {
        id: playerDataSynchronizer
        anchors { fill: parent; margins: 20; bottomMargin: 20 + Theme.gapSmall }

        PlayerSummary { showsSalary: false }
        PlayerValueDisplay { showAll: true }
    }
}
