import Vexo

// A web page's button: a label and the sign of a page that opens outside the game.
TextButton {
    id: button

    // The page that a tap opens until code sets another.
    property string link

    icon: "open_in_new"

    Script { type: "LinkButton"; property Item linkButton: button }
}
