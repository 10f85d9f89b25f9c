import Vexo
import QtQuick.Layouts

// A VIP grade that has begun, will soon end, or has ended: its picture and name, what follows, and the way on.
DialogFrame {
    titleKey: "$M_VIP_STATUS_TITLE"
    spacing: Theme.gap
    // A grade begins with the receiving of its item, whose toast lies over the lower quarter: the buttons stay above.
    lift: 320

    Script {
        type: "VipStatusExpirationInfoPopup"
        property Item cancelButtonText: cancelButton.label
        property Item confirmButtonText: confirmButton.label
    }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        Layout.preferredHeight: 320
        radius: Theme.radius
        color: Theme.raised
        clip: true

        Picture { id: image; anchors { fill: parent; margins: Theme.gap } }
    }
    Heading { id: vipTitle; Layout.fillWidth: true; centered: true; color: Theme.gold }
    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted; centered: true }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; Layout.fillWidth: true }
    }
}
