import Vexo
import QtQuick.Layouts

DialogFrame {
    component Figure: VStack {
        property alias icon: tile.name
        property alias tint: tile.tint
        property real turn
        property alias key: caption.key

        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        spacing: Theme.gapSmall

        IconTile { id: tile; Layout.alignment: Qt.AlignHCenter; size: 128; icon.rotation: parent.turn }
        Caption { id: caption; Layout.fillWidth: true; centered: true; wrapMode: Text.Wrap }
    }

    hasClose: false

    Script { type: "TutorialImagePopupScreen" }

    VStack {
        id: guideAnimations

        GuideIllustration {
            guideId: 1

            TutorialPlayerManagementMock {}
        }
        GuideIllustration {
            guideId: 4

            Figure { icon: "arrow_upward"; turn: 180; tint: Theme.danger; key: "$M_TUTORIAL_CONDITION_1" }
            Figure { icon: "arrow_upward"; turn: 135; tint: Theme.danger; key: "$M_TUTORIAL_CONDITION_2" }
            Figure { icon: "arrow_upward"; turn: 90; key: "$M_TUTORIAL_CONDITION_3" }
            Figure { icon: "arrow_upward"; turn: 45; key: "$M_TUTORIAL_CONDITION_4" }
            Figure { icon: "arrow_upward"; key: "$M_TUTORIAL_CONDITION_5" }
        }
        GuideIllustration {
            guideId: 5

            Figure { icon: "sell"; key: "$M_TUTORIAL_FIGURE_PRICE" }
            Figure { icon: "hourglass_top"; tint: Theme.blue; key: "$M_TUTORIAL_FIGURE_SELLER" }
            Figure { icon: "person_add"; tint: Theme.gold; key: "$M_TUTORIAL_FIGURE_PLAYER" }
        }
        GuideIllustration {
            guideId: 6

            Figure { icon: "sell"; key: "$M_TUTORIAL_FIGURE_PRICE" }
            Figure { icon: "hourglass_top"; tint: Theme.blue; key: "$M_TUTORIAL_FIGURE_BUYER" }
            Figure { icon: "payments"; tint: Theme.gold; key: "$M_TUTORIAL_FIGURE_MONEY" }
        }
    }
    Paragraph { id: contentText; color: Theme.muted }
    PrimaryButton { id: gotItButton; key: "$M_TUTORIAL_GOT_IT" }
}
