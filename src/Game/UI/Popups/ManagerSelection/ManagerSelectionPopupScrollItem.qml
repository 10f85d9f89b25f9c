import Vexo

CardButton {
    id: row

    property bool clearsFilter

    implicitHeight: 120
    padding: Theme.gap
    color: selected ? Theme.wash(Theme.accent) : Theme.raised

    Script { type: "ManagerSelectionPopupScrollItem" }

    Item {
        implicitWidth: 88
        implicitHeight: 72

        Picture { id: emblem; anchors.fill: parent; visible: !row.clearsFilter }
        Icon { anchors.centerIn: parent; name: "apps"; color: Theme.muted; visible: row.clearsFilter }
    }
    Label { id: text; Layout.fillWidth: true; weight: Font.DemiBold }
    Icon { name: "check"; color: Theme.accent; visible: row.selected }
}
