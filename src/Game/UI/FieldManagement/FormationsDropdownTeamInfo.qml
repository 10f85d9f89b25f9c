import Vexo

// The formation of another user's team, which cannot be changed: it reads as the user's own formation button, and
// taps go through it.
DropdownButton {
    // Set by code.
    property bool favourite

    icon: favourite ? "star" : ""
    hasArrow: false
    enabled: false

    Script { type: "FormationsDropdownTeamInfo" }
}
