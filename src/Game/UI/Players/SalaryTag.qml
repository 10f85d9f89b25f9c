import Vexo

Rectangle {
    id: tag

    property alias label: label
    property color textColor: Theme.text

    implicitWidth: row.implicitWidth + height * 0.5
    implicitHeight: 48
    radius: height * 0.3
    color: Theme.raised

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "payments"; size: tag.height * 0.62; color: tag.textColor; opacity: 0.7 }
        Label { id: label; size: tag.height * 0.64; weight: Font.Bold; color: tag.textColor }
    }
}
