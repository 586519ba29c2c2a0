"""The complexions, hair colours, dyes and metals of the portraits."""

PALE, FAIR, RUDDY, GOLDEN, OLIVE = "#f9dcc4", "#f4c8a4", "#eeb08e", "#e8b883", "#d39f6e"
TAN, BROWN, DEEP = "#c08655", "#a0663f", "#7a4a30"

RAVEN, COCOA, CHESTNUT, AUBURN, GINGER = "#2b2433", "#4a3028", "#764528", "#9c3f24", "#d06a2c"
FLAXEN, GREY, SNOW = "#e3b95e", "#9a9aa3", "#ece8e0"

CRIMSON, RUST, OCHRE, MOSS, PINE, TEAL = "#b0303a", "#bd5a30", "#dca238", "#71893f", "#2f6b4c", "#217a80"
SKY, NAVY, PLUM, ROSE, SOOT, LINEN = "#5d9bc7", "#29447a", "#6a3a78", "#d4737f", "#35323f", "#f4ead2"

BRASS, STEEL, WOOD, INK = "#e0ae48", "#b4c2cc", "#86572f", "#2c1b24"
