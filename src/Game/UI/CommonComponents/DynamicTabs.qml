import Vexo
import QtQuick.Layouts

Item {
    id: bar

    // Labels keep a clear gap between them; where they cannot, the bar scrolls.
    property Component tabButtonTemplate: TabButton { Layout.minimumWidth: label.implicitWidth + 48 }
    property color defaultTextColor: Theme.muted
    property color selectedTextColor: Theme.text
    property color defaultButtonColor: "transparent"
    property color selectedButtonColor: "transparent"
    // Tabs of the template made with the layout, which the bar takes before it makes any. Each is built in steps of
    // its own after the screen's layout.
    property alias spareButtonCount: spares.count
    property alias spareButtons: spares.data

    Layout.fillWidth: true
    implicitHeight: Theme.touch

    Script { type: "DynamicTabs" }

    Divider { width: parent.width; anchors.bottom: parent.bottom }
    ScrollView {
        anchors.fill: parent
        vertical: false
        elastic: contentWidth > width + 1
        contentWidth: spawnParent.width

        // Scrolls only once the tabs' narrowest faces no longer fit side by side.
        RowLayout { id: spawnParent; width: Math.max(Layout.minimumWidth, bar.width); height: bar.height; spacing: 0 }
    }
    Stock { id: spares; source: bar.tabButtonTemplate; visible: false }
}
