import Vexo
import QtQuick.Layouts

// A whole screen: a header with back button and title, over a column for what the screen holds.
Pressable {
    id: frame

    default property alias content: column.data
    property alias titleKey: title.key
    property alias title: title
    property alias backButton: backButton
    // Controls at the header's right end, and items behind everything else.
    property alias actions: actions.data
    property alias backdrop: backdrop.data
    property alias spacing: column.spacing
    property bool hasHeader: true
    property bool hasBack: true
    // The slice goes back when the back button is tapped, unless this is false.
    property bool navigatesBack: true
    property int margin: Theme.margin
    // Room left free for a slice along the bottom edge.
    property int bottomInset
    property Item transitionIn: entrance
    // The next screen fades in over the same background, so this one need not fade out.
    property bool playTransitionOutAnimation: false

    anchors.fill: parent

    Rectangle { id: backdrop; anchors.fill: parent; color: Theme.background }
    Item {
        width: parent.width
        height: parent.height

        Script { type: "SafeAreaContainer" }

        Item {
            id: page
            width: parent.width
            height: parent.height - frame.bottomInset

            RowLayout {
                id: header
                anchors { left: parent.left; right: parent.right; leftMargin: frame.hasBack ? Theme.gap : Theme.margin }
                anchors.rightMargin: Theme.margin
                y: Theme.gapSmall
                height: Theme.headerHeight - y
                spacing: Theme.gapSmall
                visible: frame.hasHeader

                IconButton { id: backButton; icon: "arrow_back"; visible: frame.hasBack }
                Title { id: title; Layout.fillWidth: true }
                RowLayout { id: actions; Layout.fillWidth: false; spacing: Theme.gapSmall }
            }
            ColumnLayout {
                id: column
                anchors { fill: parent; margins: frame.margin }
                anchors.topMargin: frame.hasHeader ? Theme.headerHeight : frame.margin
                spacing: Theme.gap
            }
        }
    }
    Sequence {
        id: entrance
        Step { target: page; property: "opacity"; from: 0; to: 1 }
        Step { target: page; property: "y"; from: 36; to: 0 }
    }
}
