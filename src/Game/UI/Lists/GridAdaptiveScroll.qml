import Vexo

AdaptiveScrollFrame {
    property int itemsPerGroup: 3
    // A zero across the axis shares the breadth; along it, it stands for the template's implicit size.
    property point itemSize
    // The gaps across the screen (x) and down it (y), within a group and between groups as the axis decides.
    property point spacing: Qt.point(Theme.gap, Theme.gap)

    Script { type: "GridAdaptiveScroll" }
}
