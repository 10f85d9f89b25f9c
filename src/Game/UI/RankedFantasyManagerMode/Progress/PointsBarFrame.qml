import Vexo
import QtQuick.Layouts

// What the two points bars have in common. Its children lie over the bar.
Item {
    default property alias overlay: bar.data
    property alias pointsLabel: pointsLabel
    property alias pointsContainer: pointsContainer
    property alias stayPointer: stayPointer
    property alias promotePointer: promotePointer
    property alias maxPointer: maxPointer
    property Component pointTemplate: ManagerModePointsBarItem {}

    Layout.fillWidth: true
    implicitHeight: 228

    Heading { id: pointsLabel }
    Item {
        id: bar
        y: 124
        width: parent.width
        height: 36

        RowLayout { id: pointsContainer; anchors.fill: parent; spacing: 6 }
        ManagerModePointsBarCutoffPointer { id: stayPointer; key: "$RANK_POINTER_STAY"; tint: Theme.blue }
        ManagerModePointsBarCutoffPointer { id: promotePointer; key: "$RANK_POINTER_PROMOTION"; tint: Theme.gold }
        ManagerModePointsBarCutoffPointer { id: maxPointer; key: "$RANK_POINTER_BEST"; tint: Theme.muted; below: true }
    }
}
