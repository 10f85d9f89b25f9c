import Vexo

AdaptiveScrollFrame {
    property real spacing: Theme.gapSmall
    property Component headerTemplate: SorterScrollItem {}
    // Section headers float only in the lists of sheets.
    property color floatingBackground: Theme.card

    Script { type: "AdaptiveScroll" }

    Item { id: floatingObjectParent; anchors.fill: parent; clip: true }
}
