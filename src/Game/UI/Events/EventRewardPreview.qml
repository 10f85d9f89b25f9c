import Vexo
import QtQuick.Layouts

// Its background is that of whatever holds it.
Item {
    id: preview

    property bool large
    property int iconSize: large ? 300 : 136
    property Item rewardNumText: countContainer.label
    property color nameColor: Theme.text

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight

    Script { type: "EventRewardPreview" }

    VStack {
        id: column
        width: parent.width
        spacing: 8

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: preview.iconSize
            implicitHeight: preview.iconSize

            Picture { id: rewardImage; anchors.fill: parent }
            Badge { id: countContainer; anchors { right: parent.right; bottom: parent.bottom } color: Theme.text }
        }
        Label {
            id: rewardName
            Layout.fillWidth: true
            Layout.preferredHeight: preview.large ? 60 : 72
            centered: true
            wrapMode: Text.Wrap
            size: preview.large ? Theme.fontHeading : Theme.fontCaption
            weight: Font.DemiBold
            color: preview.nameColor
        }
    }
    Pressable { id: previewRewardButton; anchors.fill: parent }
}
