import Vexo

Spinner {
    anchors.centerIn: parent
    size: parent ? Math.min(56, parent.width * 0.6, parent.height * 0.6) : 56
    color: Theme.muted
}
