import Vexo
import QtQuick.Layouts

// One currency of the agents' bar.
HStack {
    width: parent ? parent.width : 0
    height: 72

    Script { type: "AgentCurrenciesBarItem" }

    Picture { id: image; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    Label { id: nameText; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
    Label { id: countText; weight: Font.Bold }
}
