import Vexo

Label {
    // From 0, his first, to 3.
    property int preferredPosition

    size: Theme.fontHeading
    weight: Font.ExtraBold

    Script { type: "PlayerOvrDisplay" }
}
