import Vexo

Row {
    id: positionViews

    property int count: 1
    property int size: 48
    property bool plain
    property bool showsOvr: true
    property color ovrColor: Theme.text
    property int toDisplayAtStart: -1

    spacing: Theme.gap

    Script { type: "PlayerPositionDisplay" }

    Repeater {
        model: positionViews.count

        Row {
            property alias nameKey: tag.nameKey
            property alias tint: tag.tint
            property alias ovr: rating.text

            spacing: positionViews.size / 4
            visible: false

            PositionTag { id: tag; size: positionViews.size; plain: positionViews.plain }
            Label {
                id: rating
                height: positionViews.size
                size: positionViews.size * 0.78
                weight: Font.Bold
                color: positionViews.ovrColor
                visible: positionViews.showsOvr
            }
        }
    }
}
