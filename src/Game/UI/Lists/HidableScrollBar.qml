import Vexo

// Goes beside a scroll view that fills their common parent.
Rectangle {
    property Flickable view: ScrollView {}
    readonly property int thickness: 8
    readonly property real share: view.vertical ? view.visibleArea.heightRatio : view.visibleArea.widthRatio
    readonly property real track: view.vertical ? view.height : view.width
    readonly property real length: Math.max(track * share, 64)
    readonly property real travelled: (view.vertical ? view.visibleArea.yPosition : view.visibleArea.xPosition) / (1 - share)
    readonly property real offset: share < 1 ? (track - length) * Math.max(0, Math.min(travelled, 1)) : 0

    x: view.vertical ? view.width - thickness : offset
    y: view.vertical ? offset : view.height - thickness
    width: view.vertical ? thickness : length
    height: view.vertical ? length : thickness
    radius: thickness / 2
    color: share < 1 ? Theme.wash(Theme.muted, 0.7) : "transparent"

    Script { type: "HidableScrollBar" }
}
