import Vexo
import QtQuick.Layouts

ScreenFrame {
    id: frame

    readonly property Item closeButton: frame.backButton

    // A batch has no single pack to name, and keeps this title.
    titleKey: "$M_MULTI_ITEM_USE_PROGRESS_TITLE_TRAINING"
    navigatesBack: false
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Script {
        type: "CoachPackResultScreen"
        property Component coachCard: Item {
            id: element

            width: 360
            height: 500

            Script { type: "CoachPackCarouselItem" }

            OpeningBurst { id: specialGlow; anchors.centerIn: parent; width: parent.width * 1.6; height: width; glow: 0.7 }
            CoachCard { id: coachInfoDisplay; anchors.fill: parent }
            Item { id: gestureComponent; anchors.fill: parent }
            // On the left: the coach's grade keeps the card's right corner.
            Rectangle {
                id: duplicatesTextParent
                anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall }
                width: duplicatesText.implicitWidth + 2 * Theme.gapSmall
                height: 56
                radius: height / 2
                color: Theme.gold

                Label { id: duplicatesText; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
            }
            Icon { id: selectionArrow; name: "arrow_drop_up"; color: Theme.gold; anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter } }
        }
    }

    Item { id: cardPool; visible: false }
    ResultScreenCarousel { id: carousel; Layout.preferredHeight: 620 }
    Card {
        spacing: Theme.gapSmall

        HStack {
            id: coachesCountDescription

            Caption { key: "$M_COACHPACKAGE_RESULT_COACHES"; color: Theme.muted; Layout.fillWidth: true }
            Label { id: coachesCountText; weight: Font.Bold; color: Theme.gold }
        }
        HStack {
            id: quantityRow

            Caption { id: quantityTitle; key: "$M_COACHPACKAGE_RESULT_COACHES"; color: Theme.muted; Layout.fillWidth: true }
            Label { id: quantityText; weight: Font.Bold; color: Theme.gold }
        }
        Caption { id: derivedFromText; Layout.fillWidth: true; centered: true; color: Theme.muted }
    }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_COACHPACKAGE_RESULT_COACHES"
        itemTemplate: Component {
            Item {
                id: row

                property bool highlighted

                implicitHeight: 220

                Script { type: "CoachPackScrollItem" }

                ResultRowFace { id: face; highlighted: row.highlighted }
                Pressable { id: button; anchors.fill: parent }
                CoachCard {
                    id: coachInfo
                    compact: true
                    faceless: true
                    anchors { fill: parent; bottomMargin: Theme.gapSmall }
                }
            }
        }
    }
    PrimaryButton { id: confirmButton; key: "$M_ITEM_RESULT_CONFIRM" }
}
