import Vexo
import QtQuick.Layouts

VStack {
    property alias key: description.key
    property int size: 260

    Layout.fillHeight: false

    Script { type: "CircularProgressBar" }

    Picture {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: size
        implicitHeight: size
        source: "ring"
        color: Theme.line

        Picture { id: ring; anchors.fill: parent; source: "ring"; color: Theme.accent; fillMethod: Picture.Radial; fillAmount: 0 }
        Title { id: percentage; anchors.centerIn: parent; text: "0%" }
    }
    Paragraph { id: description; centered: true; size: Theme.fontSmall; color: Theme.muted; visible: text !== "" }
}
