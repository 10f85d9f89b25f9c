import Vexo

// The shine behind a token of the World Eleven class.
CardShine { tone: "#4DA3FF" }
