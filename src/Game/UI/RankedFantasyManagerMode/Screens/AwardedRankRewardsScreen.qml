import Vexo

AwardFrame {
    emblemContent: Icon { anchors.centerIn: parent; name: "emoji_events"; size: 360; color: Theme.gold }

    Script { type: "AwardedRankRewardsScreen" }
}
