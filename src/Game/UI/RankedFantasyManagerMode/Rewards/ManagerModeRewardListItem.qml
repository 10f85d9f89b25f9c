import Vexo
import QtQuick.Layouts

Card {
    padding: Theme.gapLarge
    border.color: Theme.accent
    border.width: currentRatingLabel.visible ? Theme.stroke : 0

    Script { type: "ManagerModeRewardListItem" }

    HStack {
        Picture {
            id: emblem
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120

            Badge { id: rankIconPosition; anchors { right: parent.right; bottom: parent.bottom } color: Theme.text }
        }
        VStack {
            spacing: 0

            Heading { id: title; Layout.fillWidth: true }
            Caption { id: subtitle; Layout.fillWidth: true }
            Caption { id: position; Layout.fillWidth: true; color: Theme.gold }
        }
        Badge { id: currentRatingLabel; key: "$RANK_REWARDS_CURRENT" }
        Badge { id: highestRatingLabel; key: "$RANK_REWARDS_HIGHEST"; color: Theme.gold }
    }
    ManagerModeRewardsList { id: rewards }
}
