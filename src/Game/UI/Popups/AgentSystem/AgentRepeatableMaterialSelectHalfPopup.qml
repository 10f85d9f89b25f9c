import Vexo
import QtQuick.Layouts

// How many times a repeatable request takes one of its items: the item, what is held, needed and left, and the
// quantity, one set at a time or from the list.
SheetFrame {
    id: sheet

    titleKey: "$M_AGENT_GROWTH_UX_REPEAT_TITLE"

    Script {
        type: "AgentRepeatableMaterialSelectHalfPopup"
        property Component quantityButtonTemplate: QuantityButton {}
    }

    Label { id: subTitle; Layout.fillWidth: true; color: Theme.muted }
    Card {
        color: Theme.raised

        HStack {
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 140
                Layout.preferredHeight: 140
                radius: Theme.radiusSmall
                color: Theme.card

                Picture { id: itemImage; anchors { fill: parent; margins: Theme.gapSmall } }
            }
            VStack {
                spacing: 4
                Layout.fillWidth: true

                Heading { id: materialItemName; Layout.fillWidth: true; elide: Text.ElideRight }
                Label { id: materialItemQuantity; Layout.fillWidth: true; color: Theme.muted }
            }
        }
        Divider { Layout.fillWidth: true }
        HStack {
            Label { id: needMaterialItemQuantity; Layout.fillWidth: true; weight: Font.DemiBold }
            Label { id: remainMaterialItemQuantity; color: Theme.muted }
        }
        Label {
            id: insufficientQuantityText
            key: "$M_AGENT_GROWTH_UX_REPEAT_INSUFFICIENT"
            Layout.fillWidth: true
            color: Theme.danger
        }
    }
    HStack {
        spacing: Theme.gapSmall

        Label { key: "$M_AGENT_GROWTH_UX_REPEAT_QUANTITY"; Layout.fillWidth: true; color: Theme.muted }
        StepButton { id: quantityDecreaseButton; icon: "remove" }
        Pressable {
            id: quantityButton
            implicitWidth: 200
            implicitHeight: 96

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            HStack {
                anchors.centerIn: parent
                spacing: 4
                Layout.fillWidth: false

                Label { id: quantityText; size: Theme.fontHeading; weight: Font.Bold }
                Icon { name: "arrow_drop_down"; color: Theme.muted }
            }
        }
        StepButton { id: quantityIncreaseButton; icon: "add" }
    }
    Item {
        id: quantitySelectOverlay
        Layout.fillWidth: true
        Layout.preferredHeight: 400
        visible: false

        Pressable { id: quantitySelectOverlayButton; anchors.fill: parent }
        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.card }
        ScrollView {
            id: scroll
            anchors { fill: parent; margins: Theme.gapSmall }
            contentHeight: listItemsParent.implicitHeight

            Flow {
                id: listItemsParent
                width: scroll.width
                spacing: Theme.gapSmall
            }
        }
    }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
