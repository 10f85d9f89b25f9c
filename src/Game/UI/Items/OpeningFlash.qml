import Vexo

// The light in which an item opens: a round bloom, brightest in the middle, over the burst behind the item rather than
// a box over the whole area. The opening clips move its opacity.
Item {
    id: flash

    anchors.centerIn: parent
    width: Math.min(parent.width * 0.8, parent.height)
    height: width
    opacity: 0

    // Rings that fall off towards the edge, warm outside and white at the heart.
    Repeater {
        model: 5

        Rectangle {
            anchors.centerIn: parent
            width: flash.width * (1 - index * 0.18)
            height: width
            radius: width / 2
            color: index < 3 ? Theme.gold : Theme.text
            opacity: 0.22
        }
    }
}
