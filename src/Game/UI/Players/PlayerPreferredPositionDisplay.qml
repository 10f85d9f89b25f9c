import Vexo

PositionTag {
    // From 0, his first, to 3.
    property int preferredPosition
    // When false, only the owner shows it again.
    property bool controlIfDisplayed: true

    Script { type: "PlayerPreferredPositionDisplay" }
}
