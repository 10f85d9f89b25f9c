import Vexo

// The sample kit's scroll view: the view is its own viewport, code lays out its content, and a thin bar shows where
// the view is. The bar's track along the right edge is clear unless a view gives it a colour.
ScrollView {
    id: view

    property color barColor: "transparent"

    implicitWidth: 200
    implicitHeight: 200
    contentWidth: vertical ? width : contentItem.width
    elastic: false

    Rectangle {
        objectName: "Scrollbar Vertical"
        parent: view
        visible: view.vertical && view.visibleArea.heightRatio < 1
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 7
        color: view.barColor

        Rectangle {
            objectName: "Handle"
            width: parent.width
            y: view.visibleArea.yPosition * view.height
            height: view.visibleArea.heightRatio * view.height
            color: "#DD222222"
            Rectangle { anchors.fill: parent; anchors.margins: 1; color: "#82474747" }
        }
    }
}
