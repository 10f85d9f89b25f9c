import Vexo
import QtQuick.Layouts

// What a purchase came to: the goods and their quantity, or the premium currency that is missing.
DialogFrame {
    id: popup

    // Set by code.
    property bool showsQuantity

    spacing: Theme.gap

    Script {
        type: "ShopPurchaseConfirmationPopup"
        property Item mainButtonText: mainButton.label
        property Item secondaryButtonText: secondaryButton.label
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 360
        Layout.preferredHeight: 360
        radius: Theme.radius
        color: Theme.raised
        clip: true

        Picture { id: icon; anchors { fill: parent; margins: Theme.gap } }
        Badge {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            implicitWidth: quantity.implicitWidth + 32
            color: Theme.scrim
            visible: popup.showsQuantity

            Label { id: quantity; anchors.centerIn: parent; weight: Font.Bold }
        }
    }
    Heading { id: itemName; Layout.fillWidth: true; centered: true }
    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted; centered: true }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: secondaryButton; Layout.fillWidth: true }
        PrimaryButton { id: mainButton; Layout.fillWidth: true }
    }
}
