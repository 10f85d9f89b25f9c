import Vexo
import QtQuick.Layouts

HStack {
    id: bar

    property real ourShare
    property real shownShare: ourShare

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Behavior on shownShare { NumberAnimation { duration: Theme.transition } }

    Script { type: "ManagerModeMatchPossessionBar" }

    Percents { id: ourPercents }
    Item {
        Layout.fillWidth: true
        implicitHeight: 12

        Rectangle { id: ours; width: (parent.width - 8) * bar.shownShare; height: 12; radius: 6; color: Theme.ourKit }
        Rectangle { x: ours.width + 8; width: parent.width - x; height: 12; radius: 6; color: Theme.theirKit }
    }
    Percents { id: opponentPercents }

    component Percents: Caption {
        Layout.preferredWidth: 84
        centered: true
        size: Theme.fontCaption
        weight: Font.Bold
    }
}
