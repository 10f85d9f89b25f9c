import Vexo
import QtQuick.Layouts

CeremonyFrame {
    id: screen

    property Item seasonTitle: headline

    overline.key: "$M_MANAGER_MODE_TITLE"
    emblemSize: 520
    glow: ball.opacity > 0 ? Theme.accent : Theme.gold
    emblemContent: [
        Icon { id: ball; anchors.centerIn: parent; name: "sports_soccer"; size: 420; color: Theme.accent; opacity: 0 },
        Icon { id: flag; anchors.centerIn: parent; name: "flag"; size: 420; color: Theme.gold; opacity: 0 }
    ]

    Script { type: "SeasonInformationScreen" }

    Paragraph { id: seasonInformation; centered: true; size: Theme.fontButton; color: Theme.muted }
    Item { Layout.fillHeight: true }
    Sequence {
        id: seasonStartAnimation

        Step { target: ball; property: "opacity"; from: 0; to: 1 }
        Step { target: ball; property: "scale"; from: 0.3; to: 1; duration: 800; easing: Easing.OutBack }
        Step { target: ball; property: "rotation"; from: -270; to: 0; duration: 800 }
        Step { target: seasonInformation; property: "opacity"; from: 0; to: 1; at: 500 }
    }
    Sequence {
        id: seasonEndAnimation

        Step { target: flag; property: "opacity"; from: 0; to: 1; duration: 500 }
        Step { target: flag; property: "scale"; from: 1.6; to: 1; duration: 800 }
        Step { target: seasonInformation; property: "opacity"; from: 0; to: 1; at: 500 }
    }
}
