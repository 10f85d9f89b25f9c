import Vexo
import QtQuick.Layouts

// The look that both panels of a gacha's additional rewards share: a title and description, the progress and the
// rewards that can be received, the receive-all button, and what goes below.
Rectangle {
    id: panel

    default property alias body: body.data
    property alias bgImage: bgImage
    property alias titleText: titleText
    property alias descriptionText: descriptionText
    property alias progressTitleText: progressTitleText
    property alias progressValueText: progressValueText
    property alias rewardCountTitleText: rewardCountTitleText
    property alias rewardCountValueText: rewardCountValueText
    property alias receiveAllRewardsButton: receiveAllRewardsButton

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.card
    clip: true

    Picture { id: bgImage; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.25 }
    VStack {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.padding }
        spacing: Theme.gapSmall

        Heading { id: titleText; Layout.fillWidth: true }
        Paragraph { id: descriptionText; Layout.fillWidth: true; size: Theme.fontSmall }
        HStack {
            Layout.fillHeight: false
            spacing: Theme.gap

            VStack {
                spacing: 4
                Caption { id: progressTitleText }
                Label { id: progressValueText; weight: Font.Bold }
            }
            VStack {
                spacing: 4
                Caption { id: rewardCountTitleText }
                Label { id: rewardCountValueText; weight: Font.Bold }
            }
            Spacer {}
            PrimaryButton { id: receiveAllRewardsButton; compact: true }
        }
        VStack { id: body; Layout.fillWidth: true; Layout.topMargin: Theme.gapSmall; spacing: Theme.gapSmall }
    }
}
