import Vexo

Item {
    anchors.fill: parent

    Script {
        type: "ClubRankDivisionIcon"
        property var tierColors: [Theme.muted, Theme.blue, Theme.accent, Theme.danger, Theme.gold]
            .reduce((shades, color) => shades.concat([Qt.darker(color, 1.35), color]), [])
    }

    Icon { id: noRankObject; anchors.fill: parent; name: "security"; color: Theme.faint }
    Icon {
        id: rankMainObject
        anchors.fill: parent
        name: "stars"
        visible: false

        Badge { id: rank; anchors { right: parent.right; bottom: parent.bottom } color: Theme.text }
    }
}
