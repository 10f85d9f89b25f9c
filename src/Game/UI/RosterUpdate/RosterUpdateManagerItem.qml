import Vexo
import QtQuick.Layouts

// The manager chosen so far, or a prompt to choose one.
HeroCard {
    id: card

    property alias showsDetails: summary.detailed
    // Set by code.
    property bool hasManager

    implicitHeight: showsDetails ? 324 : 240
    padding: Theme.gapLarge

    Script { type: "RosterUpdateManagerItem" }

    ManagerSummary { id: summary; large: card.showsDetails; lightCrest: true; visible: card.hasManager }
    HStack {
        spacing: Theme.gapLarge
        visible: !card.hasManager

        IconTile { name: "person"; size: 220; color: Theme.wash(Theme.text, 0.08); tint: Theme.wash(Theme.text, 0.3) }
        Title { Layout.fillWidth: true; key: "$M_ROSTERUPDATE_CHOOSE_MANAGER" }
    }
}
