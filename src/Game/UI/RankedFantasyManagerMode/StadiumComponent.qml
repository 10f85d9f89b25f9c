import Vexo

Card {
    id: stadium

    padding: Theme.gap

    Script { type: "StadiumComponent" }

    // Its first load can take a moment: the spinner says that something is on its way.
    Picture { id: stadiumImage; Layout.fillWidth: true; Layout.preferredHeight: 320; property bool hasSpinner: true }
    HStack {
        Label { id: stadiumName; Layout.fillWidth: true; weight: Font.Bold }
        HStack {
            id: levelIndicators
            Layout.fillWidth: false
            spacing: 0

            StadiumLevelIndicator {}
            StadiumLevelIndicator {}
            StadiumLevelIndicator {}
            StadiumLevelIndicator {}
            StadiumLevelIndicator {}
        }
    }
    Sequence {
        id: animation

        Step { target: stadium; property: "opacity"; from: 0; to: 1 }
        Step { target: stadium; property: "scale"; from: 0.92; to: 1 }
    }
}
