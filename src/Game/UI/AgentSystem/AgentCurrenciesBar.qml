import Vexo
import QtQuick.Layouts

// What the user holds of the agents' currencies, one after another; the button lists them all.
Card {
    Layout.fillWidth: true
    padding: Theme.gapSmall
    radius: Theme.radiusSmall

    Script { type: "AgentCurrenciesBar" }

    HStack {
        Picture { id: image; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        Label { id: nameText; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
        Label { id: countText; weight: Font.Bold }
        IconButton { id: coinToolTipButton; icon: "info" }
    }
}
