import Vexo

// A position's name on its colour; `plain` colours the name instead.
Badge {
    property string nameKey
    property color tint: Theme.muted
    property bool plain
    property int size: 48

    implicitWidth: plain ? label.implicitWidth : Math.max(size * 1.9, label.implicitWidth + size * 0.4)
    implicitHeight: size
    radius: size * 0.28
    key: nameKey
    label.size: size * 0.6
    color: plain ? "transparent" : tint
    textColor: plain ? tint : Theme.ink
}
