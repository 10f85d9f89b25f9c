import Vexo

PreOpenFrame {
    Script { type: "DefaultPreOpenScreen" }
}
