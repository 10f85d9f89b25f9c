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
    // A fixed height when set; otherwise the content's.
    property real panelHeight: -1
    // How far below the top of the screen the hint may reach at most when it is lifted off the bottom.
    property real startingPositionY
    property int leftPadding: Theme.padding
    property int rightPadding: Theme.padding
    property int topPadding: Theme.gapLarge
    property int bottomPadding: Theme.gapLarge

    width: panelWidth + 2 * Theme.gap
    height: (panelHeight >= 0 ? panelHeight : column.implicitHeight + topPadding + bottomPadding) + 2 * Theme.gap

    FloatingPanel {
        id: panel
        anchors { fill: parent; margins: Theme.gap }
        clip: frame.panelHeight >= 0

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
