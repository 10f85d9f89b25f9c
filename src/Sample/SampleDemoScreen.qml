import Vexo

// The sample app's one screen: the title, the log and its controls, the four sections, and above them the menu canvas
// and the dialogs.
Rectangle {
    id: root
    anchors.fill: parent
    color: Theme.background

    Script {
        type: "SampleDemoScreen"
        property Component logRow: Paragraph { size: Theme.fontSmall; font.family: "monospace" }
        property Component menuButton: SecondaryButton {}
        property Component inputField: TextField {}
        property Component choice: Switch { Layout.fillWidth: true; implicitWidth: 400 }
        property Component choiceRow: HStack {
            Switch { id: check; Layout.fillWidth: true; implicitWidth: 400; label.size: Theme.fontCaption; label.minimumPixelSize: 16 }
            TextField { id: field; Layout.fillWidth: false; implicitWidth: 200 }
        }
        property Component toolbarButton: SecondaryButton { label.size: Theme.fontCaption; label.minimumPixelSize: 18; implicitHeight: 76 }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titleColumn.implicitHeight + 2 * Theme.gap
            color: Theme.card
            ColumnLayout {
                id: titleColumn
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.padding
                spacing: Theme.gapSmall
                Title { id: title; centered: true; Layout.fillWidth: true }
                Paragraph { id: version; centered: true; size: Theme.fontCaption; color: Theme.muted }
            }
        }
        HStack {
            Layout.margins: Theme.gapSmall
            Spacer {}
            SecondaryButton { id: clearButton; compact: true; icon: "delete_sweep"; text: "Clear" }
            SecondaryButton { id: blankButton; compact: true; icon: "add"; text: "Blank" }
            Switch { id: lineSwitch; text: "Lines"; Layout.fillWidth: false }
            Switch { id: timeSwitch; text: "Time"; Layout.fillWidth: false }
        }
        ScrollColumn {
            id: log
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.gap
            Layout.rightMargin: Theme.gap
            spacing: 6
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: sections.implicitHeight + 2 * Theme.gap
            color: Theme.card
            HStack {
                id: sections
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                SecondaryButton { id: serviceButton; label.size: Theme.fontSmall; icon: "support_agent"; text: "Service" }
                SecondaryButton { id: authButton; label.size: Theme.fontSmall; icon: "login"; text: "Auth" }
                SecondaryButton { id: promotionButton; label.size: Theme.fontSmall; icon: "campaign"; text: "Promotion" }
                SecondaryButton { id: etcButton; label.size: Theme.fontSmall; icon: "more_horiz"; text: "ETC" }
            }
        }
    }

    // The menu canvas: a tap outside its panel closes it.
    Rectangle {
        id: menuCanvas
        anchors.fill: parent
        color: Theme.scrim
        visible: false
        Pressable { id: menuOutside; anchors.fill: parent }
        Card {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 50
            ScrollColumn { id: menuList; Layout.fillWidth: true; Layout.maximumHeight: 1300; spacing: Theme.gapSmall }
            HStack {
                Spacer {}
                PrimaryButton { id: menuBack; compact: true; text: "back" }
            }
        }
    }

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

    // The dialog on top.
    Rectangle {
        id: dialogCanvas
        anchors.fill: parent
        color: Theme.scrim
        visible: false
        Pressable { anchors.fill: parent }
        Card {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 60
            Heading { id: dialogTitle; Layout.fillWidth: true }
            Paragraph { id: dialogMessage }
            ScrollColumn { id: dialogInputs; Layout.fillWidth: true; Layout.maximumHeight: 1300; spacing: Theme.gapSmall }
            HStack {
                SecondaryButton { id: dialogNegative }
                PrimaryButton { id: dialogPositive }
            }
        }
    }
}
