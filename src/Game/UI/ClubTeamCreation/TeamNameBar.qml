import Vexo
import QtQuick.Layouts

VStack {
    id: bar

    property bool centered: true
    property int size: Theme.fontDisplay

    Layout.fillHeight: false
    spacing: 4

    Script { type: "TeamNameBar" }

    Overline { id: leagueName; Layout.fillWidth: true; centered: bar.centered; color: Theme.wash(Theme.text, 0.7) }
    Label {
        id: teamName
        Layout.fillWidth: true
        Layout.preferredHeight: bar.size * 1.25
        centered: bar.centered
        size: bar.size
        weight: Font.ExtraBold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontButton
    }
}
