import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_INBOX_BUTTON_RECEIVE"
    Script { type: "InboxReceivePopup"; property Item receiveButtonLabel: confirmButton.label }

    HStack {
        Layout.fillHeight: false
        spacing: Theme.gap

        Rectangle {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 240
            radius: Theme.radiusSmall
            color: Theme.raised
            Picture { id: image; anchors { fill: parent; margins: Theme.gap } }
        }
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Heading { id: nameLabel; Layout.fillWidth: true; wrapMode: Text.Wrap }
            Label { id: countLabel; Layout.fillWidth: true; color: Theme.gold; weight: Font.Bold }
            Caption { id: senderLabel; Layout.fillWidth: true }
            Caption { id: dateLabel; Layout.fillWidth: true }
        }
    }
    Paragraph { id: description; Layout.fillWidth: true; color: Theme.muted }
    Card {
        id: scrollParent
        visible: false
        Layout.preferredHeight: 420

        Overline { key: "$M_INBOX_RECEIVE_CONTENTS" }
        AdaptiveScroll {
            id: contentScroll
            itemTemplate: Component { InboxItemContentScrollItem {} }
        }
    }
    PrimaryButton { id: confirmButton; key: "$M_INBOX_BUTTON_RECEIVE"; Layout.fillWidth: true }
}
