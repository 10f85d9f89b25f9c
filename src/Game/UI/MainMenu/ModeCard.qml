import Vexo
import QtQuick.Layouts

// One of the two modes to choose from: an emblem over whatever names the team.
Pressable {
    id: card

    default property alias details: details.data
    property alias emblem: emblem.data
    property alias modeKey: mode.key
    property alias descriptionKey: description.key
    property color tone

    Layout.fillWidth: true
    Layout.fillHeight: true
    implicitHeight: 520

    Surface {
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: card.tone }
            GradientStop { position: 1; color: Qt.darker(card.tone, 2.6) }
        }

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Label { id: mode; Layout.fillWidth: true; size: Theme.fontDisplay; weight: Font.ExtraBold }
            RowLayout {
                spacing: Theme.margin

                Item { id: emblem; implicitWidth: 300; implicitHeight: 300; Layout.alignment: Qt.AlignVCenter }
                VStack { id: details; Layout.fillHeight: false; spacing: Theme.gapSmall }
                Item { Layout.fillHeight: true }
            }
            HStack {
                Paragraph { id: description; size: Theme.fontSmall; color: Theme.wash(Theme.text, 0.75) }
                IconTile { name: "arrow_forward"; radius: width / 2; color: Theme.accent; tint: Theme.ink }
            }
        }
    }
}
