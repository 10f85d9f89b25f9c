import Vexo

PreOpenFrame {
    Script { type: "PlayerPackPreOpenScreen" }
}
