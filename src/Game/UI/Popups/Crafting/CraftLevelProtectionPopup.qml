import Vexo
import QtQuick.Layouts

// What the chosen protection or retry item asks of the card, and what it brings.
DialogFrame {
    spacing: Theme.gap

    Script {
        type: "CraftLevelProtectionPopup"
        property list<Item> classIcons: [class0, class1, class2, class3, class4, class5]
    }

    Heading { id: itemName; Layout.fillWidth: true; centered: true }
    Card {
        VStack {
            Layout.fillWidth: true
            spacing: Theme.gap

            Row {
                Label { id: classConstraintText; key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_CLASS"; color: Theme.muted; Layout.fillWidth: true }
                HStack {
                    spacing: 4
                    PlayerClassIcon { id: class0 }
                    PlayerClassIcon { id: class1 }
                    PlayerClassIcon { id: class2 }
                    PlayerClassIcon { id: class3 }
                    PlayerClassIcon { id: class4 }
                    PlayerClassIcon { id: class5 }
                }
                HStack {
                    id: classContainer
                    spacing: 4
                    Label { id: classText; weight: Font.Bold }
                    InfoButton { id: classButton; glyph.size: 36; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
                }
            }
            Row {
                Label { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_OVR"; color: Theme.muted; Layout.fillWidth: true }
                Label { id: ovrText; weight: Font.Bold }
            }
            Row {
                Label { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_GRADE"; color: Theme.muted; Layout.fillWidth: true }
                GradeIcon { id: minGradeIcon; visible: false }
                Label { id: gradeTilde; text: "~"; color: Theme.muted; visible: false }
                GradeIcon { id: maxGradeIcon; visible: false }
                Label { id: gradeText; weight: Font.Bold }
            }
            Row {
                Label { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_PRICE"; color: Theme.muted; Layout.fillWidth: true }
                Label { id: priceText; weight: Font.Bold }
            }
            Row {
                Label { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_DATE"; color: Theme.muted; Layout.fillWidth: true }
                Label { id: dateText; weight: Font.Bold }
            }
            Row {
                id: retryContainer
                visible: false
                Label { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_RETRY"; color: Theme.muted; Layout.fillWidth: true }
                Label { id: retryTimesText; weight: Font.Bold; color: Theme.accent }
            }
        }
    }
    Card {
        id: rewardContainer
        visible: false
        // The caption stands above the reward, which keeps the whole row for its name.
        Caption { key: "$M_PLAYERCRAFT_ITEM_INFOPOPUP_PROTECTION_REWARD"; color: Theme.muted; Layout.fillWidth: true }
        HStack {
            Layout.fillWidth: true
            spacing: Theme.gap
            Picture { id: rewardImage; Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
            Label { id: rewardNameText; Layout.fillWidth: true; weight: Font.Bold; wrapMode: Text.Wrap }
            Label { id: rewardCountText; color: Theme.gold; weight: Font.Bold }
        }
    }
    HStack {
        id: buttonsContainer
        visible: false
        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$M_PLAYERCRAFT_ITEM_RETRY_POPUP_CONFIRM"; Layout.fillWidth: true }
    }

    component Row: HStack {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
    }
}
