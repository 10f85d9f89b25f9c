import Vexo
import QtQuick.Layouts

HStack {
    Script { type: "ManagerAbilityRow" }

    Rectangle {
        implicitWidth: 104
        implicitHeight: 104
        radius: Theme.radiusSmall
        color: Theme.raised

        Picture { id: logo; anchors { fill: parent; margins: Theme.gap } color: Theme.accent }
    }
    VStack {
        spacing: 2

        Label { id: abilityName; Layout.fillWidth: true; weight: Font.Bold }
        Paragraph { id: description; size: Theme.fontCaption; color: Theme.muted }
    }
}
