import Vexo

// Moves one number property of `target`, starting `at` milliseconds into its `Sequence`. A `cue` tells code of its end.
QtObject {
    property QtObject target
    property string property
    property real from
    property real to
    property int at
    property int duration: target ? Theme.transition : 0
    property int easing: Easing.OutCubic
    property string cue
}
