import Vexo
import QtQuick.Layouts

VStack {
    Layout.fillHeight: true
    spacing: Theme.gap

    Script { type: "PlayerExchangeInfoTab" }

    // The art keeps its emblem on the right and leaves its left half to the words, so they stand there.
    Rectangle {
        id: banner
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        radius: Theme.radius
        color: Theme.card
        clip: true

        Picture { id: backgroundImage; anchors.fill: parent; fillMode: Picture.Crop }
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: texts.width + 3 * Theme.padding
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.scrim }
                GradientStop { position: 0.7; color: Theme.scrim }
                GradientStop { position: 1; color: Qt.rgba(Theme.scrim.r, Theme.scrim.g, Theme.scrim.b, 0) }
            }
        }
        VStack {
            id: texts
            anchors { left: parent.left; leftMargin: Theme.padding; verticalCenter: parent.verticalCenter }
            width: banner.width / 2 - Theme.padding
            spacing: Theme.gapSmall
            Title { id: titleText; Layout.fillWidth: true; wrapMode: Text.Wrap; elide: Text.ElideNone }
            Paragraph { id: descriptionText; Layout.fillWidth: true; color: Theme.muted }
        }
    }
    SecondaryButton { id: exchangeListButton; Layout.fillWidth: true; key: "$M_SPID_AGENT_INFO_LIST_BUTTON"; icon: "list" }
    PrimaryButton { id: proceedButton; Layout.fillWidth: true; key: "$M_SPID_AGENT_INFO_PROCEED_BUTTON"; icon: "swap_horiz" }
    Item { Layout.fillHeight: true }
}
