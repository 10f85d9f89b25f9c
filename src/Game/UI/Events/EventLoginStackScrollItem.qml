import Vexo
import QtQuick.Layouts

Card {
    id: day

    // Set by code.
    property bool collected
    property bool lastCollected

    padding: 16
    spacing: Theme.gapSmall
    radius: Theme.radiusSmall
    color: lastCollected ? Theme.wash(Theme.gold) : Theme.card
    border { width: lastCollected ? Theme.stroke : 0; color: Theme.gold }

    Script { type: "EventLoginStackScrollItem" }

    HStack {
        Overline { id: dayNumText; Layout.fillWidth: true; Layout.preferredHeight: 40; color: day.lastCollected ? Theme.gold : Theme.muted }
        Icon { id: collectedMark; name: "check_circle"; size: 40; color: Theme.gold; visible: day.collected }
    }
    EventRewardPreview {
        id: reward
        opacity: day.collected && !day.lastCollected ? 0.5 : 1
        nameColor: day.lastCollected ? Theme.gold : Theme.text
    }
}
