import Vexo

AdaptiveScrollFrame {
    property int itemsPerGroup: 3
    // A zero across the axis shares the breadth; along it, it stands for the template's implicit size.
    property point itemSize

    spacing: Theme.gap

    Script { type: "GridAdaptiveScroll" }
}
