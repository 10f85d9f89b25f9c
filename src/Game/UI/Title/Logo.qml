import Vexo

// Stacked without Qt Quick's layouts, so that the splash's first frame need not load them.
Column {
    spacing: Theme.margin

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "brand/emblem"
        implicitWidth: 272
        implicitHeight: 320
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "brand/wordmark"
        implicitWidth: 620
        implicitHeight: 140
    }
}
