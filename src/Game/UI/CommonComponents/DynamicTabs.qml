import Vexo
import QtQuick.Layouts

Item {
    id: bar

    // Every label takes the same size: the tabs' own while all of them fit with a clear gap between them, smaller down
    // to the captions' so that they stay in one view, and the bar scrolls only when even that does not fit.
    readonly property int labelSize: {
        let natural = 0
        let count = 0
        for (let index = 0; index < spawnParent.children.length; ++index) {
            const tab = spawnParent.children[index]
            if (tab.visible && tab.naturalLabelWidth !== undefined) {
                natural += tab.naturalLabelWidth
                ++count
            }
        }
        if (natural <= 0)
            return Theme.fontSmall
        // A label and its gap shrink together.
        const fitting = Math.floor(Theme.fontSmall * bar.width / (natural + count * bar.gap))
        return Math.max(Theme.fontCaption, Math.min(Theme.fontSmall, fitting))
    }
    // The clear gap beside a label at the tabs' own size.
    readonly property int gap: 48
    property Component tabButtonTemplate: TabButton {
        // What the label needs at the tabs' own size, whatever size it is shown at.
        readonly property real naturalLabelWidth: naturalLabel.advanceWidth
        property TextMetrics naturalLabel: TextMetrics { font.pixelSize: Theme.fontSmall; font.weight: Font.DemiBold; text: label.text }

        label.size: bar.labelSize
        Layout.minimumWidth: label.implicitWidth + bar.gap * bar.labelSize / Theme.fontSmall
    }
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
