import Vexo
import QtQuick.Layouts

Card {
    id: stadium

    padding: Theme.gap

    Script { type: "StadiumComponent" }

    // Its first load can take a moment: the spinner says that something is on its way.
    // As wide as the card, whatever the shape of the art.
    Picture {
        id: stadiumImage
        Layout.fillWidth: true
        Layout.preferredHeight: 320
        fillMode: Picture.Crop
        radius: Theme.radiusSmall
        property bool hasSpinner: true
    }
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
