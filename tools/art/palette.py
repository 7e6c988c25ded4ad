"""The game's colours (data/README.md lists them in the style sheet)."""

PINK = "#FF7EB3"  # buttons, borders of active things
PINK_DEEP = "#E8508A"  # button shade, titles
PINK_LIGHT = "#FFE3EE"  # panel bands, slot fill
PINK_PALE = "#FFF4F8"  # panel body
WHITE = "#FFFFFF"
INK = "#5A3A4A"  # text on light backgrounds
MINT = "#6FD3B5"  # positive / next
MINT_DEEP = "#3FAF8F"
YELLOW = "#FFD35C"  # stars, highlights
YELLOW_DEEP = "#F2A93B"
SKY = "#8FD3FF"
SKY_DEEP = "#4FA8E0"
GREY = "#CFC6CC"  # disabled, empty stars
GREY_DEEP = "#A89DA4"
RED = "#F0506E"  # stamp, badges
SHADOW = "#000000"
