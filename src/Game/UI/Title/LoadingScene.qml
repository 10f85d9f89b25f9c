import Vexo

Rectangle {
    component PublisherMark: Label {
        anchors.centerIn: parent
        size: Theme.fontDisplay
        weight: Font.Black
        font.letterSpacing: 22
        visible: false
    }

    anchors.fill: parent
    color: Theme.background

    Script { type: "LoadingScene" }

    Picture { anchors.fill: parent; source: "brand/halo"; fillMode: Picture.Crop }
    Logo { anchors { centerIn: parent; verticalCenterOffset: -120 } }
    ProgressBar {
        id: progressBar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: publisherScreens.top; bottomMargin: 160 }
        width: 280
        height: 10
    }
    Item {
        id: publisherScreens
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 }
        scale: 0.6
        opacity: 0.7

        Item { visible: false }
        PublisherMark { text: "DORVANE" }
        PublisherMark { text: "KALVOR" }
        PublisherMark { text: "SELMIR" }
    }
    Rectangle { id: foregroundBlack; anchors.fill: parent; color: Theme.background }
}
