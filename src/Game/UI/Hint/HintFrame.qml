import Vexo
import QtQuick.Layouts

// The card of a hint: a title and a description, either of which may be empty, above what it holds.
// The clear margin round it keeps it off its target and off the edges of the screen.
Item {
    id: frame

    default property alias content: column.data
    property alias title: title
    property alias titleKey: title.key
    property alias description: description
    property alias descriptionKey: description.key
    property alias spacing: column.spacing
    property alias opening: opening
    property real panelWidth: 680
    property real minimumPanelHeight
    property int leftPadding: Theme.padding
    property int rightPadding: Theme.padding
    property int topPadding: Theme.gapLarge
    property int bottomPadding: Theme.gapLarge

    width: panelWidth + 2 * Theme.gap
    height: Math.max(column.implicitHeight + topPadding + bottomPadding, minimumPanelHeight) + 2 * Theme.gap

    FloatingPanel {
        id: panel
        anchors { fill: parent; margins: Theme.gap }

        ColumnLayout {
            id: column
            x: frame.leftPadding
            y: frame.topPadding
            width: parent.width - frame.leftPadding - frame.rightPadding
            spacing: 18

            Paragraph { id: title; weight: Font.Bold; visible: text !== "" }
            Divider { id: separator; visible: title.visible && description.visible }
            Paragraph { id: description; size: Theme.fontSmall; color: Theme.muted; visible: text !== "" }
        }
    }
    Sequence {
        id: opening
        Step { target: frame; property: "opacity"; from: 0; to: 1; duration: 150 }
        Step { target: panel; property: "scale"; from: 0.94; to: 1; duration: 150 }
    }
}
