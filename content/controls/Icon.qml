import Vexo

// A glyph of the Material icon font, by its name: "arrow_back", "emoji_events".
Picture {
    property string name
    property int size: Theme.iconSize

    source: name ? "icon:" + name : ""
    color: Theme.text
    implicitWidth: size
    implicitHeight: size
}
