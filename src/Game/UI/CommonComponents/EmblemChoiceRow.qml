import Vexo
import QtQuick.Layouts

// The look of one choice in a picker: a flag, emblem or crest, its name, and a tick while `selected`.
CardButton {
    id: row

    property alias emblem: emblem
    property alias label: label
    // The row that stands for all of them has an icon instead.
    property bool clearsFilter
    // A choice without a picture of its own leaves no room for one.
    property bool hasEmblem: true

    implicitHeight: 120
    padding: Theme.gap
    color: selected ? Theme.wash(Theme.accent) : Theme.raised

    Item {
        implicitWidth: 88
        implicitHeight: 72
        visible: row.hasEmblem || row.clearsFilter

        Picture { id: emblem; anchors.fill: parent; visible: !row.clearsFilter }
        Icon { anchors.centerIn: parent; name: "apps"; color: Theme.muted; visible: row.clearsFilter }
    }
    Label { id: label; Layout.fillWidth: true; weight: Font.DemiBold }
    Icon { name: "check"; color: Theme.accent; visible: row.selected }
}
