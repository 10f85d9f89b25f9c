import Vexo
import QtQuick.Layouts

ScreenFrame {
    component Term: Label { Layout.preferredWidth: 220; Layout.alignment: Qt.AlignTop; size: Theme.fontSmall; color: Theme.muted }
    component Fact: Paragraph { size: Theme.fontSmall; weight: Font.DemiBold }

    titleKey: "$M_EVENT_DETAIL_TITLE"

    Script {
        type: "EventDetailsScreen"
        property Component normalLogin: EventDetailsNormalLogin {}
        property Component loginStack: EventDetailsLoginStack {}
        property Component dtEvents: EventDetailsProgress {}
        property Component eventBoost: EventDetailsCraft {}
    }
    Script { type: "EventSwipe" }

    HeroCard {
        spacing: Theme.gapSmall

        Title { id: eventName; Layout.fillWidth: true; wrapMode: Text.Wrap }
        HStack {
            Layout.preferredHeight: 44

            EventRemainingTime { id: timeContainer }
            Spacer {}
            Badge { id: pcImageTitle; key: "$M_EVENT_MARK_PC"; color: Theme.blue; implicitHeight: 40 }
            EventVipEmblems { id: vipTitlesContainer }
        }
    }
    Card {
        HStack {
            Term { id: timePeriodText }
            Fact { id: eventPeriod }
        }
        HStack {
            id: burnTimeContainer

            Term { key: "$M_EVENT_DETAIL_BURNING" }
            Fact { id: eventBurningTime; color: Theme.danger }
        }
        HStack {
            id: daysContainer

            Term { key: "$M_EVENT_DETAIL_DAYS" }
            Fact { id: eventDays }
        }
        HStack {
            Term { id: targetText }
            Fact { id: allUsersText; key: "$M_EVENT_DETAIL_ALL_USERS" }
            Badge { id: pcImage; key: "$M_EVENT_MARK_PC"; color: Theme.blue; implicitHeight: 40 }
            EventVipEmblems { id: vipTargetContainer }
            Spacer { visible: !allUsersText.visible }
        }
        HStack {
            Term { id: objectiveText }
            Fact { id: eventObjective }
        }
    }
    VStack {
        id: eventDetailsTransform
        Layout.fillHeight: true
        spacing: 0

        Item { Layout.fillHeight: true; Layout.preferredHeight: 0 }
    }
    HStack {
        IconButton { id: previousButton; icon: "chevron_left"; tint: Theme.muted }
        Caption { Layout.fillWidth: true; centered: true; key: "$M_EVENT_DETAIL_SWIPE" }
        IconButton { id: nextButton; icon: "chevron_right"; tint: Theme.muted }
    }
}
