import Vexo

SecondaryButton {
    // From 0, angry, to 3, delighted.
    property int mood

    icon: ["sentiment_very_dissatisfied", "sentiment_neutral", "sentiment_satisfied", "sentiment_very_satisfied"][mood]
    // The face alone tells the mood; the label reads as its neighbours' do.
    iconItem.color: [Theme.danger, Theme.gold, Theme.accent, Theme.blue][mood]
    key: "$INVENTORY_FAN"
    label.size: Theme.fontBody

    Script { type: "FantasyTeamFanRatingButton" }
}
