import Vexo

Row {
    id: stars

    property int count: 5
    property int size: 44
    property color filledColor: Theme.gold
    property color emptyColor: Theme.line
    property color blinkColor: Theme.raised
    property color addedColor: Theme.accent

    Script { type: "StarRatingDisplay" }

    Repeater {
        model: stars.count

        Icon { name: "star"; size: stars.size; color: stars.emptyColor }
    }
}
