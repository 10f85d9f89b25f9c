import Vexo

// One step down ("remove") or up ("add") of the number beside it: round, on a face of its own, so that a pair of them
// reads as one control wherever a count or a share is stepped. Give it `color: Theme.card` on a raised face.
IconButton {
    implicitWidth: 88
    implicitHeight: 88
    color: Theme.raised
}
