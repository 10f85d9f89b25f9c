import Vexo

Item {
    Script { type: "TeamAndLeagueEmblemBar" }

    Picture { id: clubImage; anchors.centerIn: parent; width: height; height: Math.min(parent.width, parent.height) }
    Rectangle {
        anchors { right: clubImage.right; bottom: clubImage.bottom }
        width: clubImage.width / 3
        height: width
        radius: width / 2
        color: Theme.background
        visible: !leagueImage.isEmpty

        Picture { id: leagueImage; anchors { fill: parent; margins: parent.width / 8 } }
    }
}
