import Vexo

DropdownButton {
    // Set by code.
    property bool favourite

    icon: favourite ? "star" : ""
    hasArrow: false

    Script { type: "FormationsDropdownTeamInfo" }
}
