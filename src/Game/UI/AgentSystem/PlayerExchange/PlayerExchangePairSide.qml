import Vexo
import QtQuick.Layouts

VStack {
    spacing: 4

    Script { type: "PlayerExchangePairSide" }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 150
        implicitHeight: 150
        radius: Theme.radiusSmall
        color: Theme.raised

        Picture { id: playerImage; anchors.fill: parent }
        PlayerClassIcon { id: classIcon; size: 36; anchors { left: parent.left; top: parent.top; margins: 4 } }
        Icon { id: boundIcon; name: "lock"; size: 32; color: Theme.gold; anchors { right: parent.right; top: parent.top; margins: 4 } }
    }
    // The grade follows the name, as in the other rows of cards, off the face; a long name gives way.
    HStack {
        spacing: Theme.gapSmall

        Spacer {}
        Label { id: nameText; Layout.fillWidth: true; Layout.maximumWidth: Math.ceil(implicitWidth); weight: Font.DemiBold; elide: Text.ElideRight }
        GradeIcon { id: gradeIcon; Layout.preferredWidth: 70; Layout.preferredHeight: 40 }
        Spacer {}
    }
    HStack {
        Layout.alignment: Qt.AlignHCenter
        spacing: 4
        PlayerExchangeRewardItem { id: item0 }
        PlayerExchangeRewardItem { id: item1 }
        PlayerExchangeRewardItem { id: item2 }
        PlayerExchangeRewardItem { id: item3 }
    }
    property list<Item> items: [item0, item1, item2, item3]
}
