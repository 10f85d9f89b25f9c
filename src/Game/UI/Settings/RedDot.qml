import Vexo

// Inside a left-aligned label it sits at the upper right end of the text; elsewhere, where it is put.
Item {
    readonly property Text textTarget: parent instanceof Text ? parent : null

    x: textTarget ? textTarget.contentWidth : 0
    y: textTarget ? (textTarget.height - textTarget.contentHeight - height) / 2 : 0
    width: 24
    height: 24

    Script { type: "RedDot" }

    AlertDot { id: dot; visible: false }
}
