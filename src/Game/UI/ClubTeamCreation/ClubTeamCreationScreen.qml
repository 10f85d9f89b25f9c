import Vexo
import QtQuick.Layouts

ScreenFrame {
    titleKey: "$M_CREATE_FIRST_TITLE"
    hasBack: false

    Script {
        type: "ClubTeamCreationScreen"

        property Component crest: Item {
            width: 420
            height: 420

            Script { type: "ClubTeamCreationCarouselItem"; property Item teamCrestImage: picture }
            Picture { id: picture; anchors.fill: parent }
        }
    }

    HeroCard {
        Layout.fillHeight: true
        spacing: Theme.gapSmall

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Carousel {
                id: carousel
                anchors.fill: parent
                scaleCurve: [Qt.point(0, 0.3), Qt.point(0.12, 0.46), Qt.point(0.5, 1), Qt.point(0.88, 0.46), Qt.point(1, 0.3)]
                alphaCurve: [Qt.point(0, 0), Qt.point(0.12, 0.5), Qt.point(0.5, 1), Qt.point(0.88, 0.5), Qt.point(1, 0)]
            }
        }
        PageDotsBar { id: pageDots }
        TeamNameBar { id: names }
        TeamOVR { id: ratings }
    }
    BestPlayersBar { id: players }
    HStack {
        Layout.topMargin: Theme.gapSmall

        SecondaryButton { id: allTeamsButton; Layout.preferredWidth: 1; key: "$M_CREATE_BUTTON_ALLTEAM" }
        PrimaryButton { id: createButton; Layout.preferredWidth: 1; key: "$M_CREATE_FIRST_BUTTON" }
    }
    Sequence {
        id: swapAnimation
        Step { target: names; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
        Step { target: ratings; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
        Step { target: players; property: "opacity"; from: 0.2; to: 1; duration: Theme.quick }
    }
}
