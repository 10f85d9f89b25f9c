import Vexo

ScreenFrame {
    titleKey: "$M_CREATE_FIRST_TITLE"
    hasBack: false

    Script {
        type: "ClubTeamCreationScreen"

        property Component crest: Item {
            width: 380
            height: 380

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

            Picture { anchors.centerIn: parent; width: 620; height: 620; source: "brand/halo.svg"; opacity: 0.6 }
            Carousel {
                id: carousel
                anchors.fill: parent
                scaleCurve: [Qt.point(0, 0.3), Qt.point(0.13, 0.52), Qt.point(0.5, 1), Qt.point(0.87, 0.52), Qt.point(1, 0.3)]
                alphaCurve: [Qt.point(0, 0), Qt.point(0.13, 0.5), Qt.point(0.5, 1), Qt.point(0.87, 0.5), Qt.point(1, 0)]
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
