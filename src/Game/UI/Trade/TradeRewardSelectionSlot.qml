import Vexo
import QtQuick.Layouts

// One offer: face down until revealed, then its crest, player or BP, and worth.
Pressable {
    id: slot

    // Set by code.
    property bool revealed
    property bool selected
    property bool hidden
    property bool isBp
    property string rarity: "bronze"

    // The offer's worth, as its bar, its border and its OVR show it; each is bright enough to read on the card.
    readonly property color rarityColor: rarity === "purple" ? "#B48CFF" : rarity === "gold" ? Theme.gold : rarity === "silver" ? "#C9D3E0" : "#D89A6A"

    Layout.fillWidth: true
    // Half the row even when it is the only offer, so a lone offer keeps the shape of the others.
    Layout.maximumWidth: parent ? (parent.width - Theme.gap) / 2 : implicitWidth
    Layout.alignment: Qt.AlignHCenter
    implicitHeight: 560
    opacity: hidden ? 0 : 1
    scale: hidden ? 0.8 : 1

    Behavior on opacity { NumberAnimation { duration: Theme.transition } }
    Behavior on scale { NumberAnimation { duration: Theme.transition } }

    Script { type: "TradeRewardSelectionSlot" }

    // The back of the card.
    Surface {
        id: back
        radius: Theme.radiusLarge
        color: Theme.raised
        border { width: Theme.stroke; color: slot.rarityColor }
        visible: !slot.revealed

        Picture { id: crestImageBig; anchors.centerIn: parent; width: parent.width * 0.6; height: width; opacity: 0.5 }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } height: 10; radius: 5; color: slot.rarityColor }
    }
    // The face.
    Surface {
        id: face
        radius: Theme.radiusLarge
        color: slot.selected ? Theme.card : Theme.raised
        border { width: slot.selected ? 6 : Theme.stroke; color: slot.selected ? Theme.accent : slot.rarityColor }
        visible: slot.revealed

        // Inset by a gap, as its lines would otherwise run into the rounded border at the foot and in the corners.
        ColumnLayout {
            anchors { fill: parent; margins: Theme.gap }
            spacing: 4

            HStack {
                spacing: 4
                Picture { id: crestImageSmall; Layout.preferredWidth: 44; Layout.preferredHeight: 44 }
                VipEmblemHolder { id: vipEmblem; visible: false }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Picture { id: rewardImage; anchors.fill: parent; anchors.margins: slot.isBp ? Theme.gap : 0; fillMode: Picture.Fit }
            }
            HStack {
                spacing: 4
                Layout.alignment: Qt.AlignHCenter
                PlayerClassIcon { id: rewardClassIcon; size: 30 }
                // An offer of BP has no rating, nor a player's value, to hold a place for.
                Label { id: ovrValue; size: Theme.fontHeading; weight: Font.ExtraBold; color: slot.rarityColor; visible: !slot.isBp }
                Icon { id: boundPlayerIcon; name: "link"; size: 30; color: Theme.muted; visible: false }
            }
            Label { id: rewardTitle; Layout.fillWidth: true; centered: true; weight: Font.Bold; size: Theme.fontSmall; elide: Text.ElideRight }
            GradeIcon { id: grade; Layout.alignment: Qt.AlignHCenter }
            Label { id: playerValue; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; color: Theme.muted; visible: !slot.isBp }
            Label { id: transferFee; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; color: Theme.gold }
            Label { id: teamName; Layout.fillWidth: true; centered: true; size: Theme.fontCaption; color: Theme.muted; elide: Text.ElideRight }
        }
    }

    // The card is dealt face down as its slot comes into view.
    Sequence {
        id: showAnimation
        Step { target: back; property: "opacity"; from: 0; to: 1; duration: 250 }
        Step { target: back; property: "scale"; from: 0.85; to: 1; duration: 350; easing: Easing.OutBack }
    }
    // Turned over, a player's face springs up; BP rises plainly.
    Sequence {
        id: revealPlayerAnimation
        Step { target: face; property: "opacity"; from: 0; to: 1; duration: 200 }
        Step { target: face; property: "scale"; from: 0.6; to: 1; duration: 420; easing: Easing.OutBack }
    }
    Sequence {
        id: revealBpAnimation
        Step { target: face; property: "opacity"; from: 0; to: 1; duration: 250 }
        Step { target: face; property: "scale"; from: 0.9; to: 1; duration: 250; easing: Easing.OutCubic }
    }
}
