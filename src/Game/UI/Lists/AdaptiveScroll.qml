import Vexo

AdaptiveScrollFrame {
    property real spacing: Theme.gapSmall
    property Component headerTemplate: SorterScrollItem {}

    Script { type: "AdaptiveScroll" }

    Item { id: floatingObjectParent; anchors.fill: parent; clip: true }
}
