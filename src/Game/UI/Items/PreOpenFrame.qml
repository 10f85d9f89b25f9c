import Vexo
import QtQuick.Layouts

// What every pre-open screen shows: the item over its burst, what it is, how many are held, and the open buttons.
// The opening clips are named by item type and mode, as the animation controller plays them. Add the `Script` of
// yours.
ScreenFrame {
    id: frame

    default property alias extra: extraColumn.data
    property alias itemIcon: itemIcon
    property alias itemCard: itemCard
    property alias itemName: itemName
    property alias possessionContainer: possessionContainer
    property alias possessionCount: possessionCount
    property alias itemDescription: itemDescription
    property alias itemDescriptionParent: itemDescriptionParent
    property alias expirationDateContainer: expirationDateContainer
    property alias expirationDate: expirationDate
    property alias reserveRoom: reserveRoom
    property alias reserveRoomText: reserveRoomText
    property alias buttonsCanvasGroup: buttonsCanvasGroup
    property alias openButtonsParent: openButtonsParent
    property alias mainButton: mainButton
    property alias whiteButton: whiteButton
    property alias unusableBar: unusableBar
    property alias unusableBarText: unusableBarText
    property alias preOpenAnimationController: preOpenAnimationController

    navigatesBack: false
    readonly property Item closeButton: frame.backButton
    readonly property Item multiItemButtonText: mainButton.label

    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.heroBottom }
            GradientStop { position: 0.6; color: Theme.background }
        }
    }
    Item {
        id: preOpenAnimationController
        visible: false

        Script {
            type: "PreOpenAnimationController"
            property var itemTypeToAnimationMapping: ({ "2": "PlayerPack", "17": "Box", "1": "Box" })
            property var clips: ({
                "PlayerPack_Single": packReveal, "PlayerPack_Multi": packReveal,
                "Box_Single": boxReveal, "Box_Multi": boxReveal,
                "Single": plainReveal, "Multi": plainReveal
            })
        }
    }

    // Without anything of a screen's own below the card, the item and its burst take the room that is left.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        Layout.fillHeight: extraColumn.children.length === 0

        OpeningBurst { id: burst; anchors.fill: parent }
        Rectangle {
            id: itemCard
            anchors.centerIn: parent
            // Larger where the burst has the room.
            width: Math.max(300, Math.min(440, parent.height * 0.45))
            height: width
            radius: Theme.radiusLarge
            color: Theme.raised
            border.color: Theme.gold
            border.width: Theme.stroke

            Picture { id: itemIcon; anchors { fill: parent; margins: Theme.gap } }
        }
        OpeningFlash { id: flash }
    }
    Card {
        spacing: Theme.gapSmall

        Heading { id: itemName; Layout.fillWidth: true; centered: true }
        HStack {
            id: possessionContainer
            Layout.alignment: Qt.AlignHCenter

            Caption { key: "$M_ITEM_POSSESSION"; color: Theme.muted }
            Label { id: possessionCount; weight: Font.DemiBold; color: Theme.gold }
        }
        VStack {
            id: itemDescriptionParent
            Paragraph { id: itemDescription; Layout.fillWidth: true; centered: true; color: Theme.muted }
        }
        HStack {
            id: expirationDateContainer
            Layout.alignment: Qt.AlignHCenter

            Icon { name: "schedule"; size: Theme.fontBody; color: Theme.muted }
            Caption { id: expirationDate; color: Theme.muted }
        }
        // A player pack's cards go to the reserve, whose room bounds how many open at once.
        HStack {
            id: reserveRoom
            Layout.alignment: Qt.AlignHCenter
            visible: false

            Icon { name: "group"; size: Theme.fontBody; color: Theme.muted }
            Caption { id: reserveRoomText; color: Theme.muted }
        }
    }
    VStack { id: extraColumn; Layout.fillWidth: true; Layout.fillHeight: children.length > 0 }
    Item {
        id: buttonsCanvasGroup
        Layout.fillWidth: true
        // A reason too long for one line wraps, and the bar grows to hold it.
        implicitHeight: Math.max(Theme.buttonHeight, unusableBar.visible ? unusableBar.implicitHeight : 0)

        HStack {
            id: openButtonsParent
            anchors.fill: parent

            SecondaryButton { id: whiteButton; key: "$ITEM_OPEN_ONE" }
            PrimaryButton { id: mainButton }
        }
        Card {
            id: unusableBar
            anchors.fill: parent

            Paragraph { id: unusableBarText; centered: true; color: Theme.muted }
        }
    }

    Sequence {
        id: packReveal
        Step { target: burst; property: "glow"; from: 0.35; to: 1; duration: 500 }
        Step { target: burst; property: "spin"; from: 0; to: 120; duration: 1300; easing: Easing.InOutCubic }
        Step { target: itemCard; property: "rotation"; from: 0; to: -6; at: 150; duration: 90 }
        Step { target: itemCard; property: "rotation"; from: -6; to: 6; at: 240; duration: 120 }
        Step { target: itemCard; property: "rotation"; from: 6; to: -4; at: 360; duration: 110 }
        Step { target: itemCard; property: "rotation"; from: -4; to: 0; at: 470; duration: 100 }
        Step { target: itemCard; property: "scale"; from: 1; to: 1.35; at: 600; duration: 450; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.9; at: 950; duration: 200 }
        Step { target: itemCard; property: "opacity"; from: 1; to: 0; at: 1000; duration: 150 }
        Step { target: flash; property: "opacity"; from: 0.9; to: 0; at: 1150; duration: 250 }
    }
    Sequence {
        id: boxReveal
        Step { target: burst; property: "glow"; from: 0.35; to: 1; duration: 400 }
        Step { target: itemCard; property: "scale"; from: 1; to: 0.85; duration: 200; easing: Easing.InQuad }
        Step { target: itemCard; property: "scale"; from: 0.85; to: 1.3; at: 200; duration: 350; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.8; at: 500; duration: 150 }
        Step { target: flash; property: "opacity"; from: 0.8; to: 0; at: 650; duration: 250 }
    }
    Sequence {
        id: plainReveal
        Step { target: itemCard; property: "scale"; from: 1; to: 1.2; duration: 300; easing: Easing.OutBack }
        Step { target: flash; property: "opacity"; from: 0; to: 0.6; at: 250; duration: 120 }
        Step { target: flash; property: "opacity"; from: 0.6; to: 0; at: 370; duration: 200 }
    }
}
