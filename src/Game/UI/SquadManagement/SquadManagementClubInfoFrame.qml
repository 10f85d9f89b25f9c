import Vexo
import QtQuick.Layouts

// What the figures of the user's squad and of another user's have in common.
HStack {
    property alias salaryField: salaryField
    property alias salaryText: salaryText
    property alias squadBp: squadBp
    property alias clubBp: clubBp
    property alias teamColorAffiliation: teamColorAffiliation
    property alias teamColorCraftLevel: teamColorCraftLevel
    property alias teamColorFeature: teamColorFeature
    property alias teamColorLayoutGroup: teamColorLayoutGroup

    Layout.fillHeight: false

    Figure {
        id: salaryField
        key: "$M_SQUAD_SALARY"
        Layout.preferredWidth: 160
        SquadManagementSalaryInfo { id: salaryText; size: Theme.fontSmall }
    }
    Figure {
        key: "$M_SQUAD_VALUE"
        CurrencyValueDisplay { id: squadBp; Layout.fillWidth: true; size: Theme.fontSmall }
    }
    Figure {
        key: "$M_SQUAD_CLUB_VALUE"
        CurrencyValueDisplay { id: clubBp; Layout.fillWidth: true; size: Theme.fontSmall }
    }
    Figure {
        id: teamColorLayoutGroup
        key: "$M_SQUAD_TEAM_COLOURS"
        Layout.fillWidth: false

        Behavior on opacity { NumberAnimation { duration: Theme.transition } }

        HStack {
            spacing: 6
            TeamColorCategoryIcon { category: 0; size: 34 }
            Count { id: teamColorAffiliation }
            TeamColorCategoryIcon { category: 1; size: 34 }
            Count { id: teamColorCraftLevel }
            TeamColorCategoryIcon { category: 2; size: 34 }
            Count { id: teamColorFeature }
        }
    }

    component Figure: VStack {
        property alias key: caption.key

        Layout.preferredWidth: 230
        spacing: 0

        Caption { id: caption; Layout.fillWidth: true; size: Theme.fontCaption }
    }
    component Count: Label {
        Layout.fillWidth: true
        text: "–"
        size: Theme.fontSmall
        weight: Font.Bold
    }
}
