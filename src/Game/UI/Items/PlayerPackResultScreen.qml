import Vexo

PlayerPackResultFrame {
    Script { type: "PlayerPackResultScreen" }
}
