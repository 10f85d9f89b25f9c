import Vexo

// Behind the page tabs of a shining card.
CardShineSheen { reach: 1 }
