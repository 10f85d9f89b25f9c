import Vexo

// The sample app's one screen: the demo screen and the menu canvas that code builds, above them the web view, and on
// top the dialog that code builds.
Rectangle {
    id: root
    anchors.fill: parent
    color: Theme.background

    Script {
        type: "SampleDemoScreen"
        property Component pageRow: Paragraph { size: Theme.fontSmall; font.family: "monospace" }
        property Component toolbarButton: SecondaryButton { label.size: Theme.fontCaption; label.minimumPixelSize: 18; implicitHeight: 76 }
    }

    // The demo screen and the menu canvas, which code builds.
    Item { id: demoArea; anchors.fill: parent }

    // The sort-order test's panel, which the web test dialog draws over.
    Rectangle {
        id: testCanvas
        anchors.fill: parent
        color: "transparent"
        visible: false
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 500 * parent.width / 1280
            height: parent.height - 600 * parent.height / 720 > 200 ? parent.height - 600 * parent.height / 720 : 200
            color: "black"
            Paragraph { anchors.centerIn: parent; centered: true; text: "Set Sort Order Test(Only PC)" }
        }
    }

    // The web test dialog: the page above two toolbars of test buttons.
    Rectangle {
        id: webCanvas
        anchors.fill: parent
        color: Theme.scrim
        visible: false
        Pressable { anchors.fill: parent }
        Card {
            id: webPanel
            // Placed by code, at the web view's margins.
            Heading { id: webTitle; Layout.fillWidth: true }
            Caption { id: webAddress; Layout.fillWidth: true; color: Theme.muted }
            ScrollColumn { id: webPage; Layout.fillWidth: true; Layout.fillHeight: true }
        }
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            spacing: 8
            HStack { id: toolbar1; spacing: 8 }
            HStack { id: toolbar2; spacing: 8 }
        }
    }

    // The dialog on top, which code builds.
    Item { id: dialogArea; anchors.fill: parent }
}
