import Vexo

AwardFrame {
    Script { type: "AwardedTierRewardsScreen" }
}
