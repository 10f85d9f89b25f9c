import Vexo
import QtQuick.Layouts

// The positions that a search offers, by line, with a toggle for each line. A popup puts its script beside it.
DialogFrame {
    property list<Item> positionButtons: [lw, st, rw, cf, cam, lm, cm, rm, cdm, lwb, rwb, lb, cb, rb, gk]
    property list<Item> groupToggles: [fwToggle, mfToggle, dfToggle, gkToggle]
    property alias confirmButton: confirmButton

    titleKey: "$M_DRAFTPACK_POSITIONS_TITLE"

    CheckBox { id: fwToggle; key: "$M_DRAFTPACK_GROUP_FW" }
    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Chip { id: lw; key: "$COMMON_POSITION_27"; Layout.fillWidth: true }
        Chip { id: st; key: "$COMMON_POSITION_25"; Layout.fillWidth: true }
        Chip { id: rw; key: "$COMMON_POSITION_23"; Layout.fillWidth: true }
        Chip { id: cf; key: "$COMMON_POSITION_21"; Layout.fillWidth: true }
    }
    CheckBox { id: mfToggle; key: "$M_DRAFTPACK_GROUP_MF" }
    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Chip { id: cam; key: "$COMMON_POSITION_18"; Layout.fillWidth: true }
        Chip { id: lm; key: "$COMMON_POSITION_16"; Layout.fillWidth: true }
        Chip { id: cm; key: "$COMMON_POSITION_14"; Layout.fillWidth: true }
        Chip { id: rm; key: "$COMMON_POSITION_12"; Layout.fillWidth: true }
        Chip { id: cdm; key: "$COMMON_POSITION_10"; Layout.fillWidth: true }
    }
    CheckBox { id: dfToggle; key: "$M_DRAFTPACK_GROUP_DF" }
    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Chip { id: lwb; key: "$COMMON_POSITION_8"; Layout.fillWidth: true }
        Chip { id: rwb; key: "$COMMON_POSITION_2"; Layout.fillWidth: true }
        Chip { id: lb; key: "$COMMON_POSITION_7"; Layout.fillWidth: true }
        Chip { id: cb; key: "$COMMON_POSITION_5"; Layout.fillWidth: true }
        Chip { id: rb; key: "$COMMON_POSITION_3"; Layout.fillWidth: true }
    }
    CheckBox { id: gkToggle; key: "$M_DRAFTPACK_GROUP_GK" }
    GridLayout {
        Layout.fillWidth: true
        columns: 5
        columnSpacing: Theme.gapSmall
        rowSpacing: Theme.gapSmall

        Chip { id: gk; key: "$COMMON_POSITION_0"; Layout.fillWidth: true }
    }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
