"""The beach parasol the female lead holds in scene group 4 (Cast/nvzhu_parasol): drawn behind
her, resting on her shoulder, so its canopy shows beside and above her head and never over her
face. Coordinates are those of the 360 x 540 cast canvas."""

import math

from palette import PINK, WHITE

# The canopy's centre, its half-width and height, and its tilt to the right (degrees).
CX, CY, RX, RY, TILT = 262, 96, 122, 78, -14
HAND = (326, 330)  # the right hand of the "hold" pose, where the pole ends
STRIPES = 6


def parasol_behind():
    def rim(angle):
        a = math.radians(angle)
        return CX + RX * math.cos(a), CY + RY * math.sin(a)

    wedges = ""
    for i in range(STRIPES):
        (x1, y1), (x2, y2) = rim(180 + i * 180 / STRIPES), rim(180 + (i + 1) * 180 / STRIPES)
        colour = PINK if i % 2 == 0 else WHITE
        wedges += (f'<path d="M{CX} {CY} L{x1:.1f} {y1:.1f} A{RX} {RY} 0 0 1 {x2:.1f} {y2:.1f} Z" '
                   f'fill="{colour}" stroke="#E8508A" stroke-width="3" stroke-linejoin="round"/>')
    scallops = "".join(f'<circle cx="{CX - RX + (2 * k + 1) * RX / STRIPES:.1f}" cy="{CY}" r="{RX / STRIPES:.1f}" '
                       f'fill="{PINK if k % 2 == 0 else WHITE}" stroke="#E8508A" stroke-width="3"/>'
                       for k in range(STRIPES))
    tip = f'<circle cx="{CX}" cy="{CY - RY - 6}" r="9" fill="#E8508A"/>'
    canopy = f'<g transform="rotate({TILT} {CX} {CY})">{scallops}{wedges}{tip}</g>'
    pole = (f'<path d="M{HAND[0]} {HAND[1]} L{CX} {CY}" stroke="#9C6B3F" stroke-width="9" '
            'stroke-linecap="round"/>')
    return pole + canopy
