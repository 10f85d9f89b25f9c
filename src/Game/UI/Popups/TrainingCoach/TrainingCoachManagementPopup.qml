import Vexo
import QtQuick.Layouts

// One coach in three tabs: what he is, raising his traits, and letting him go.
DialogFrame {
    id: frame

    titleKey: "$M_TC_MANAGE_POPUP_TITLE"
    tall: true

    Script { type: "TrainingCoachManagementPopup" }

    TabNavigation {
        id: tabNavigation

        TabButton { id: infoTabButton; key: "$M_TC_MANAGE_POPUP_TAB_INFO" }
        TabButton { id: growthTabButton; key: "$M_TC_MANAGE_POPUP_TAB_GROWTH" }
        TabButton { id: releaseTabButton; key: "$M_TC_MANAGE_POPUP_TAB_FIRING" }
    }

    ColumnLayout {
        id: infoContent
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        visible: false

        Script { type: "TrainingCoachManagementPopupInfoTab"; property Component classIcon: PlayerClassIcon { size: 44 } }

        CoachCard { id: infoCoachCard; compact: true; Layout.fillWidth: true; Layout.preferredHeight: 236 }
        Card {
            Overline { key: "$M_TC_MANAGE_POPUP_INFO_TRAITS" }
            TraitsDisplay { id: traits; count: 6; traitType: 1; size: 96; showsNames: true }
        }
        Card {
            Overline { key: "$M_TC_MANAGE_POPUP_INFO_CLASSES" }
            Flow { id: classIconsParent; Layout.fillWidth: true; spacing: Theme.gapSmall }
            Caption { id: noClasses; key: "$M_TC_MANAGE_POPUP_INFO_ALL_CLASSES"; color: Theme.muted }
        }
        Card {
            Overline { key: "$M_TC_MANAGE_POPUP_INFO_PLAYER" }
            HStack {
                id: assignedPlayer
                spacing: Theme.gapSmall
                visible: false

                Script { type: "TeamSquadPlayerDataSynchronizer" }

                PlayerPortrait { size: 96 }
                VStack {
                    Layout.fillWidth: true
                    spacing: 2

                    PlayerNameDisplay {}
                    HStack {
                        spacing: Theme.gapSmall

                        SquadPlayerPositionDisplay {}
                        SquadPlayerOvrDisplay { size: Theme.fontButton }
                        Spacer {}
                    }
                }
            }
            HStack {
                id: noAssignedPlayer
                spacing: Theme.gapSmall

                Icon { name: "person_off"; color: Theme.muted }
                Caption { key: "$M_TR_COACH_MANAGE_NO_PLAYER"; color: Theme.muted; Layout.fillWidth: true; wrapMode: Text.Wrap; elide: Text.ElideNone; maximumLineCount: 2 }
            }
        }
        Spacer { Layout.fillHeight: true }
    }

    ColumnLayout {
        id: growthContent
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        visible: false

        Script { type: "TrainingCoachManagementPopupGrowthTab" }

        CoachCard { id: growthCoachCard; compact: true; Layout.fillWidth: true; Layout.preferredHeight: 236 }
        // Three or four traits take more room than the popup has, so they scroll above the cost and the button.
        ScrollColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: implicitHeight

            VStack {
                id: traitRows
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                Repeater {
                    model: 4

                    TraitGrowthRow { Layout.fillWidth: true }
                }
            }
        }
        Card {
            Overline { key: "$M_TR_COACH_LEVELUP_POPUP_COST" }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gap

                PriceDisplay { id: cpCounter; size: Theme.fontHeading; iconSource: "keyed/Currency_CoachingPoint" }
                PriceDisplay { id: bpCounter; size: Theme.fontHeading }
                PriceDisplay { id: materialACounter; size: Theme.fontHeading }
                PriceDisplay { id: materialBCounter; size: Theme.fontHeading }
                PriceDisplay { id: materialCCounter; size: Theme.fontHeading }
            }
            // On a line of its own under the costs, however many of them there are.
            Caption { id: noMaterial; Layout.fillWidth: true; key: "$M_TR_COACH_LEVELUP_POPUP_NO_MATERIAL"; color: Theme.muted }
        }
        Paragraph { id: growthHint; color: Theme.muted; centered: true }
        Spacer { Layout.fillHeight: true }
        PrimaryButton { id: growButton; key: "$M_TR_COACH_LEVELUP_POPUP_CONFIRM"; icon: "trending_up" }
    }

    ColumnLayout {
        id: releaseContent
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        visible: false

        Script { type: "TrainingCoachManagementPopupFireTab" }

        CoachCard { id: fireCoachCard; compact: true; Layout.fillWidth: true; Layout.preferredHeight: 236 }
        HStack {
            Label { id: clubCaption; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight }
            Switch { id: groupTeamToggle }
            Label { id: groupCaption; Layout.fillWidth: true }
        }
        Card {
            VStack {
                id: trainedPlayers
                spacing: Theme.gapSmall

                Repeater {
                model: 3

                HStack {
                    spacing: Theme.gap
                    Layout.preferredHeight: 112

                    Script { type: "TrainedPlayerListItem" }

                    Label { id: squadCaption; weight: Font.Bold; Layout.preferredWidth: 180 }
                    HStack {
                        id: playerDisplay
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true
                        visible: false

                        Script { type: "PlayerDataSynchronizer" }

                        PlayerPortrait { size: 88 }
                        PlayerNameDisplay { Layout.fillWidth: true }
                    }
                    HStack {
                        id: notAssigned
                        spacing: Theme.gapSmall
                        Layout.fillWidth: true

                        Icon { name: "person_off"; color: Theme.muted }
                        Caption { key: "$M_TC_MANAGE_POPUP_TAB_FIRING_NOT_ASSIGNED"; color: Theme.muted; Layout.fillWidth: true }
                    }
                }
                }
            }
        }
        Paragraph { id: fireHint; color: Theme.muted; centered: true }
        Spacer { Layout.fillHeight: true }
        HStack {
            SecondaryButton { id: removeAllButton; key: "$M_TC_MANAGE_POPUP_TAB_FIRING_REMOVE_ALL"; icon: "person_remove"; Layout.fillWidth: true }
            DangerButton { id: fireButton; key: "$M_TC_MANAGE_POPUP_TAB_FIRING_CONFIRM"; icon: "logout"; Layout.fillWidth: true }
        }
    }
}
