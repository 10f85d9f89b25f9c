import Vexo
import QtQuick.Layouts

// A setting's switch with the word for its state beside it.
HStack {
    property alias key: toggle.key

    Layout.fillWidth: true

    Script { type: "SettingsToggleRow" }

    Switch { id: toggle; Layout.fillWidth: true }
    Label { id: toggleTextValue; color: Theme.muted; size: Theme.fontSmall }
}
