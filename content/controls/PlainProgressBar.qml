import Vexo

// The progress bar without Qt Quick's layouts, for the splash, whose first frame does not load them. Code drives it as
// an `Image`, through its fill amount and colour.
Item {
    property real fillAmount
    property alias color: fill.color

    implicitWidth: 200
    implicitHeight: 18

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.line }
    Rectangle {
        id: fill
        width: Math.max(parent.width * Math.min(parent.fillAmount, 1), height)
        height: parent.height
        radius: height / 2
        color: Theme.accent
        visible: parent.fillAmount > 0
    }
}
