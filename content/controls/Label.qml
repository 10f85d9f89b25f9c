import Vexo

// One line of text, cut with an ellipsis when it is given too little room. `key: "$KEY"` shows a string.
Text {
    id: label

    property string key
    property int size: Theme.fontBody
    property int weight: Font.Medium
    property bool centered
    // Whether <link> tags count; only for texts of our own.
    property bool links
    // A sample of what code puts in the label, shown by tools/preview alone.
    property string placeholder

    // The engine's: the markup on show, if the text is styled.
    property string markup
    readonly property var resolved: key ? LabelKeys.resolve(key, LabelKeys.revision) : null
    onResolvedChanged: if (resolved !== null) LabelKeys.show(label, resolved)

    color: Theme.text
    linkColor: Theme.blue
    font.pixelSize: size
    font.weight: weight
    textFormat: Text.PlainText
    elide: Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
}
