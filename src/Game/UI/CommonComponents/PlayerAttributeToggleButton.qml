import Vexo

// Three to a row; the longest attribute names take a second line.
ChoiceButton {
    implicitWidth: parent ? Math.floor((parent.width - 2 * Theme.gapSmall) / 3) : 276
    implicitHeight: 88
    label.wrapMode: Text.WordWrap
    label.maximumLineCount: 2
    label.horizontalAlignment: Text.AlignHCenter
    label.lineHeight: 0.9
    label.fontSizeMode: Text.FixedSize

    Script { type: "PlayerAttributeToggleButton" }
}
