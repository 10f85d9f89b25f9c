import Vexo

DropdownButton {
    id: button

    // Calls the club's own formation "Default".
    property bool showDefaultString
    // Set by code.
    property bool favourite

    icon: favourite ? "star" : ""

    Script { type: "FormationsDropdown" }
}
