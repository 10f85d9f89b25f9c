import Vexo
import QtQuick.Layouts

// What a growth gave: each trait's level before and now, and whether it grew.
DialogFrame {
    titleKey: "$M_TR_COACH_LEVELUP_POPUP_END_TITLE"

    Script { type: "TrainingCoachGrowthResultPopup" }

    CoachCard { id: coachInfoDisplay; compact: true; Layout.fillWidth: true; Layout.preferredHeight: 236 }
    Card {
        VStack {
            id: resultRows
            spacing: Theme.gapSmall

            Repeater {
                model: 4

                HStack {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 130
                    spacing: Theme.gap
                    visible: false

                    Script { type: "TraitGrowthResultDisplay" }

                    TraitButton { id: previousLevelButton; size: 80 }
                    Icon { name: "arrow_forward"; color: Theme.muted }
                    TraitButton { id: currentLevelButton; size: 80 }
                    Label { id: traitTitle; weight: Font.Bold; Layout.fillWidth: true; wrapMode: Text.Wrap }
                    Item {
                        Layout.preferredWidth: 220
                        Layout.preferredHeight: 80

                        HStack {
                            id: successAnimation
                            anchors.centerIn: parent
                            spacing: Theme.gapSmall
                            visible: false

                            Icon { name: "trending_up"; color: Theme.accent }
                            Label { id: gapText; color: Theme.accent; weight: Font.Bold; size: Theme.fontHeading }
                        }
                        HStack {
                            id: failureAnimation
                            anchors.centerIn: parent
                            spacing: Theme.gapSmall
                            visible: false

                            Icon { name: "trending_flat"; color: Theme.danger }
                            Caption { key: "$M_TR_COACH_LEVELUP_POPUP_END_FAIL"; color: Theme.danger }
                        }
                        Caption { id: notAffectedAnimation; anchors.centerIn: parent; key: "$M_TR_COACH_LEVELUP_POPUP_END_SAME"; color: Theme.muted; visible: false }
                    }
                    // Each outcome comes in once the popup has opened: a gain springs up, a failure sinks in, an
                    // untouched trait fades in.
                    Sequence {
                        id: successReveal
                        Step { target: successAnimation; property: "opacity"; from: 0; to: 1; at: 250; duration: 150 }
                        Step { target: successAnimation; property: "scale"; from: 0.3; to: 1; at: 250; duration: 420; easing: Easing.OutBack }
                    }
                    Sequence {
                        id: failureReveal
                        Step { target: failureAnimation; property: "opacity"; from: 0; to: 1; at: 250; duration: 200 }
                        Step { target: failureAnimation; property: "scale"; from: 1.3; to: 1; at: 250; duration: 300; easing: Easing.InQuad }
                    }
                    Sequence {
                        id: notAffectedReveal
                        Step { target: notAffectedAnimation; property: "opacity"; from: 0; to: 1; at: 250; duration: 250 }
                    }
                }
            }
        }
    }
    Paragraph { id: resultHint; color: Theme.muted; centered: true }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
