import Vexo
import QtQuick.Layouts

// The sample app's one screen: the demo screen, the menu canvas and the web test dialog that code builds, above them
// the web view's page, and on top the dialog that code builds.
Rectangle {
    id: root
    anchors.fill: parent
    color: Theme.background

    Script {
        type: "SampleDemoScreen"
        property Component pageRow: Paragraph { size: Theme.fontSmall; font.family: "monospace" }
    }

    // The demo screen, the menu canvas and the web test dialog, which code builds.
    Item { id: demoArea; anchors.fill: parent }

    // The web view's page, above the web test dialog's backdrop and toolbars, which code builds.
    Item {
        id: webCanvas
        anchors.fill: parent
        visible: false
        Card {
            id: webPanel
            // Placed by code, at the web view's margins.
            Heading { id: webTitle; Layout.fillWidth: true }
            Caption { id: webAddress; Layout.fillWidth: true; color: Theme.muted }
            ScrollColumn { id: webPage; Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    // The dialog on top, which code builds.
    Item { id: dialogArea; anchors.fill: parent }
}
