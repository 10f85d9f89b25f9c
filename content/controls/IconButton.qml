import Vexo

Pressable {
    property alias icon: glyph.name
    property alias glyph: glyph
    property alias tint: glyph.color
    property alias color: surface.color

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Surface {
        id: surface
        radius: width / 2
        color: "transparent"

        Icon { id: glyph; anchors.centerIn: parent; size: 60 }
    }
}
