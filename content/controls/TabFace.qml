import Vexo
import QtQuick.Layouts

// The look of a tab: a label that is underlined while `selected`.
Pressable {
    id: tab

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias color: surface.color
    property alias underline: underline
    property bool selected

    Layout.fillWidth: true
    // A crowded bar takes the room out of the padding before it cuts a label.
    Layout.minimumWidth: label.implicitWidth + 16
    implicitWidth: label.implicitWidth + 64
    implicitHeight: Theme.touch

    // On a bar that scrolls sideways, the selected tab keeps itself whole in view as the bar is laid out anew.
    function scrollingBar() {
        for (let item = parent; item; item = item.parent) {
            if (item.revealed !== undefined && item.vertical !== undefined)
                return item.vertical ? null : item
        }
        return null
    }
    onSelectedChanged: {
        const bar = scrollingBar()
        if (bar && selected)
            bar.revealed = tab
        else if (bar && bar.revealed === tab)
            bar.revealed = null
    }
    onXChanged: if (selected && scrollingBar()) Qt.callLater(scrollingBar().reveal)
    onWidthChanged: if (selected && scrollingBar()) Qt.callLater(scrollingBar().reveal)

    // The selected tab takes no taps, but is not shown as disabled.
    Surface {
        id: surface
        radius: Theme.radiusSmall
        color: "transparent"
        opacity: tab.interactable || tab.selected ? 1 : Theme.disabledOpacity
    }
    Label {
        id: label
        anchors.fill: parent
        centered: true
        size: Theme.fontSmall
        weight: Font.DemiBold
        color: tab.selected ? Theme.text : tab.interactable ? Theme.muted : Theme.faint
    }
    Rectangle {
        id: underline
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 20; rightMargin: 20 }
        height: 8
        radius: 4
        color: Theme.accent
        visible: tab.selected
    }
}
