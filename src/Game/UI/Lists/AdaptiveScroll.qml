import Vexo

AdaptiveScrollFrame {
    property Component headerTemplate: SorterScrollItem {}

    Script { type: "AdaptiveScroll" }

    Item { id: floatingObjectParent; anchors.fill: parent; clip: true }
}
