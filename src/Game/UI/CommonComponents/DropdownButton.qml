import Vexo
import QtQuick.Layouts

Pressable {
    id: button

    property alias label: label
    property alias key: label.key
    property alias text: label.text
    property alias icon: icon.name
    property alias color: surface.color
    property bool open
    property bool hasArrow: true
    // How many things the choice holds, beside its name; empty for none.
    property string count
    // A choice that cannot be changed now is told apart by its faint words.
    readonly property color tint: interactable ? Theme.muted : Theme.faint

    implicitWidth: 340
    implicitHeight: 96

    Script { type: "DropdownButton" }

    Surface {
        id: surface
        radius: height / 2
        color: Theme.raised
        border { width: button.open ? Theme.stroke : 0; color: Theme.accent }

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }
            spacing: Theme.gapSmall

            Icon { id: icon; size: 44; color: button.tint; visible: !isEmpty }
            // A long choice gets smaller before it is cut. It takes no more room than its words, so that a count
            // stands right beside them.
            Label {
                id: label
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                size: Theme.fontSmall
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
                color: button.interactable ? Theme.text : Theme.faint
            }
            Label {
                id: countLabel
                text: button.count
                visible: button.count !== ""
                size: Theme.fontSmall
                weight: Font.Bold
                color: button.tint
            }
            Item { Layout.fillWidth: true }
            Icon {
                name: "expand_more"
                size: 48
                color: button.tint
                visible: button.hasArrow
                rotation: button.open ? 180 : 0

                Behavior on rotation { NumberAnimation { duration: Theme.quick } }
            }
        }
    }
}
