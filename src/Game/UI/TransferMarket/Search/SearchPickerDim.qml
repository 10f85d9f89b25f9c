import Vexo

// The dim round an open picker: four sides that leave the picker itself clear. The hole is set by code.
Item {
    id: dim

    property real holeX
    property real holeY
    property real holeWidth
    property real holeHeight

    // Sized, not anchored: hidden, it lies in a filter's layout.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    visible: false

    Script { type: "SearchPickerDim"; property list<Item> sides: [above, below, before, after] }

    component Side: Pressable {
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.5 }
    }

    Side { id: above; width: dim.width; height: Math.max(0, dim.holeY) }
    Side { id: below; y: dim.holeY + dim.holeHeight; width: dim.width; height: Math.max(0, dim.height - y) }
    Side { id: before; y: dim.holeY; width: Math.max(0, dim.holeX); height: dim.holeHeight }
    Side {
        id: after
        x: dim.holeX + dim.holeWidth
        y: dim.holeY
        width: Math.max(0, dim.width - x)
        height: dim.holeHeight
    }
}
