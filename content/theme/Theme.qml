pragma Singleton
import QtQuick

// Every colour, size and duration of the game. Lengths are reference units, durations milliseconds.
QtObject {
    readonly property color background: "#0B1018"
    readonly property color card: "#151D2A"
    readonly property color raised: "#1F2A3C"
    readonly property color line: "#2B3950"
    readonly property color text: "#F2F5FA"
    readonly property color muted: "#8E9CB3"
    readonly property color faint: "#56637A"
    readonly property color accent: "#2FD98A"
    readonly property color gold: "#F5C451"
    readonly property color danger: "#FF5D6C"
    readonly property color blue: "#4DA3FF"
    // Text on a bright fill.
    readonly property color ink: "#06140D"
    readonly property color scrim: "#C8040609"
    readonly property color heroTop: "#1C4BA8"
    readonly property color heroBottom: "#101E3F"
    readonly property color pitch: "#14623B"
    readonly property color chalk: "#78A68F"
    readonly property color ourKit: "#1F63D6"
    readonly property color theirKit: "#CB2640"

    readonly property int fontCaption: 28
    readonly property int fontSmall: 32
    readonly property int fontBody: 36
    readonly property int fontButton: 40
    readonly property int fontHeading: 44
    readonly property int fontTitle: 52
    readonly property int fontDisplay: 76

    readonly property int margin: 48
    readonly property int padding: 40
    readonly property int gap: 24
    readonly property int gapSmall: 12
    readonly property int gapLarge: 32
    readonly property int radiusSmall: 24
    readonly property int radius: 32
    readonly property int radiusLarge: 40
    readonly property int stroke: 3
    readonly property int touch: 112
    readonly property int buttonHeight: 124
    readonly property int headerHeight: 168
    readonly property int bottomMenuHeight: 168
    readonly property int iconSize: 56

    readonly property int quick: 120
    readonly property int transition: 200
    readonly property real disabledOpacity: 0.4

    // A colour at part of its opacity, for tinted fills.
    function wash(color, alpha = 0.16) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }
}
