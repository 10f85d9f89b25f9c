import Vexo

Rectangle {
    // Each publisher's name in the display face, widely spaced, drawn as art so that the first frame needs no font.
    // The art is at the text's size; shown here at 0.6 of it.
    component PublisherMark: Picture {
        property string art

        anchors.centerIn: parent
        visible: false
        source: visible ? art : ""
    }

    anchors.fill: parent
    color: Theme.background

    Script { type: "LoadingScene" }

    Picture { anchors.fill: parent; source: "brand/halo"; fillMode: Picture.Crop }
    Logo { anchors { centerIn: parent; verticalCenterOffset: -120 } }
    PlainProgressBar {
        id: progressBar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: publisherScreens.top; bottomMargin: 160 }
        width: 280
        height: 10
    }
    Item {
        id: publisherScreens
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 180 }
        opacity: 0.7

        Item { visible: false }
        PublisherMark { art: "brand/publisher-dorvane"; width: 533.219 * 0.6; height: 92 * 0.6 }
        PublisherMark { art: "brand/publisher-kalvor"; width: 451.844 * 0.6; height: 92 * 0.6 }
        PublisherMark { art: "brand/publisher-selmir"; width: 416.969 * 0.6; height: 92 * 0.6 }
    }
    Rectangle { id: foregroundBlack; anchors.fill: parent; color: Theme.background }
}
