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
                // A hidden back button, whether the layout or code hides it, leaves the title at the margin.
                anchors { left: parent.left; right: parent.right; leftMargin: backButton.visible ? Theme.gap : Theme.margin }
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
            // The page comes in from under a veil of the backdrop's colour, which shows what the page fading in over
            // that backdrop would, while the page itself is drawn opaque: text drawn at less than full opacity costs
            // the software renderer many times more. Over a backdrop with art of its own the page fades itself.
            Rectangle { id: veil; anchors.fill: parent; color: backdrop.color; opacity: 0; visible: opacity > 0 }
        }
    }
    Sequence {
        id: entrance
        readonly property bool veiled: backdrop.children.length === 0
        Step { target: entrance.veiled ? veil : page; property: "opacity"; from: entrance.veiled ? 1 : 0; to: 1 - from }
        Step { target: page; property: "y"; from: 36; to: 0 }
    }
}
