import Vexo
import QtQuick.Layouts

CardButton {
    id: recordButton

    property color winBgColor: Theme.wash(Theme.accent, 0.22)
    property color winTextColor: Theme.accent
    property color drawBgColor: Theme.wash(Theme.muted, 0.22)
    property color drawTextColor: Theme.text
    property color loseBgColor: Theme.wash(Theme.danger, 0.22)
    property color loseTextColor: Theme.danger

    implicitHeight: 150
    padding: Theme.gap
    spacing: Theme.gap

    Script { type: "RecordItem" }

    Rectangle {
        id: scoreBackground
        implicitWidth: 168
        implicitHeight: 96
        radius: Theme.radiusSmall

        VStack {
            anchors.centerIn: parent
            spacing: 0

            Label { id: scoreText; Layout.alignment: Qt.AlignHCenter; weight: Font.Bold }
            Caption { id: matchStatus; Layout.alignment: Qt.AlignHCenter; size: Theme.fontCaption }
        }
    }
    Picture { id: logo; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
    VStack {
        spacing: 4

        Label { id: playerName; Layout.fillWidth: true; weight: Font.Bold; elide: Text.ElideRight }
        Caption { id: matchType; Layout.fillWidth: true; color: Theme.muted }
    }
}
