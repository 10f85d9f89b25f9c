import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true
    spacing: Theme.gap

    Script { type: "PlayerExchangeInfoTab" }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        radius: Theme.radius
        color: Theme.card
        clip: true

        Picture { id: backgroundImage; anchors.fill: parent; fillMode: Picture.Crop }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: texts.implicitHeight + 2 * Theme.padding
            color: Theme.scrim
            VStack {
                id: texts
                anchors { fill: parent; margins: Theme.padding }
                spacing: Theme.gapSmall
                Title { id: titleText; Layout.fillWidth: true }
                Paragraph { id: descriptionText; Layout.fillWidth: true; color: Theme.muted }
            }
        }
    }
    SecondaryButton { id: exchangeListButton; Layout.fillWidth: true; key: "$M_SPID_AGENT_INFO_LIST_BUTTON"; icon: "list" }
    PrimaryButton { id: proceedButton; Layout.fillWidth: true; key: "$M_SPID_AGENT_INFO_PROCEED_BUTTON"; icon: "swap_horiz" }
    Item { Layout.fillHeight: true }
}
