import Vexo
import QtQuick.Layouts

PreOpenFrame {
    Script { type: "DraftPlayersPackPreOpenScreen" }

    Card {
        spacing: Theme.gapSmall

        HStack {
            Icon { name: "groups"; color: Theme.gold; size: 48 }
            Label { id: selectedPlayersText; Layout.fillWidth: true; weight: Font.DemiBold }
            SecondaryButton { id: modifySelectedPlayersButton; compact: true; icon: "edit"; key: "$M_DRAFTPACK_MODIFY" }
        }
        Caption { id: draftDescription; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap }
    }
    AdaptiveScroll {
        id: poolScroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_DRAFTPACK_EMPTY"
        itemTemplate: Component {
            Item {
                implicitHeight: 150

                Script { type: "DraftPackPoolRow" }

                Rectangle {
                    anchors { fill: parent; bottomMargin: Theme.gapSmall }
                    radius: Theme.radius
                    color: Theme.card
                }
                HStack {
                    id: playerDataSynchronizer
                    anchors { fill: parent; margins: Theme.gapSmall; bottomMargin: 2 * Theme.gapSmall }

                    PlayerSummary { showsSalary: false }
                    PlayerValueDisplay { showAll: true }
                }
            }
        }
    }
}
