import Vexo

// The face of a row in the list under a result carousel: raised and edged in gold while its card is the selected one.
Rectangle {
    property bool highlighted

    anchors { fill: parent; bottomMargin: Theme.gapSmall }
    radius: Theme.radius
    color: highlighted ? Theme.raised : Theme.card
    border { color: Theme.gold; width: highlighted ? Theme.stroke : 0 }
}
