import Vexo
import QtQuick.Layouts

// A button with a label and perhaps an icon. Buttons side by side share their row equally.
Pressable {
    id: button

    property alias label: label
    property alias iconItem: icon
    property alias key: label.key
    property alias text: label.text
    property alias icon: icon.name
    property alias color: surface.color
    property alias textColor: label.color
    // A smaller button that is only as wide as its label.
    property bool compact
    // Waiting on something before it may be pressed: a spinner stands in for the label, and the size stays.
    property bool busy
    // What a compact button leaves on each side of its label.
    readonly property int compactInset: 36

    Layout.fillWidth: !compact
    // The icon's own choice, not its visibility: a hidden button keeps the width that it has when shown.
    implicitWidth: compact ? label.implicitWidth + (icon.isEmpty ? 0 : icon.size + row.spacing) + 2 * compactInset : 320
    implicitHeight: compact ? 88 : Theme.buttonHeight

    Surface {
        id: surface
        radius: button.compact ? Theme.radiusSmall : Theme.radius
        color: Theme.raised

        RowLayout {
            id: row
            anchors.centerIn: parent
            spacing: 16
            opacity: button.busy ? 0 : 1

            Icon {
                id: icon
                visible: !isEmpty
                size: label.size * 1.2
                color: label.color
            }
            Label {
                id: label
                Layout.maximumWidth: Math.max(button.width - 48 - (icon.visible ? icon.size + row.spacing : 0), 0)
                size: button.compact ? Theme.fontSmall : Theme.fontButton
                weight: Font.Bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontCaption
            }
        }
        Spinner {
            anchors.centerIn: parent
            size: Math.round(label.size * 1.4)
            color: label.color
            visible: button.busy
        }
    }
}
