"""Draws a clear placeholder picture for a manifest row: a shape per kind, a colour family per
area, a border, and the file's name and description written on it."""

import functools
import math
import re
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from asset_manifest import VARIANTS, scaled

# Every picture is drawn once at the largest variant's scale and then reduced, so all four files
# of a row look alike and the small ones come out smooth.
DRAW_NUM, DRAW_DEN = VARIANTS[-1][1], VARIANTS[-1][2]

# (base, accent) colours per area.
PALETTE = {
    "storm": ((38, 50, 92), (150, 180, 255)),
    "house": ((124, 76, 40), (255, 204, 128)),
    "jungle": ((34, 98, 48), (170, 240, 150)),
    "cave": ((90, 94, 102), (214, 218, 228)),
    "boat": ((18, 98, 118), (140, 230, 240)),
    "menu": ((70, 36, 100), (232, 192, 255)),
    "hud": ((128, 98, 30), (255, 226, 120)),
    "diary": ((168, 138, 88), (252, 238, 204)),
    "map": ((138, 98, 58), (246, 216, 160)),
    "help": ((48, 78, 110), (190, 220, 250)),
}
DEFAULT_PALETTE = ((100, 100, 100), (230, 230, 230))

# Parts of a picture that must stay transparent, in plain pixels of the image: the front of the
# house lets the door show through its doorway; the stone man's open mouth shows the fuse behind.
HOLES = {
    "images/story/journey1/scene2/scene2.png": (329, 62, 573, 422),
    "images/objects/darkjungle/botheyes.png": (36, 118, 84, 156),
}

# Sprite sheets: frame width, frame height, frame count. Frames run left to right, then top to
# bottom, and the sheet is a whole number of frames wide.
SHEETS = {
    "images/sprite/book.png": (200, 100, 10),
    "images/sprite/drop.png": (60, 60, 50),
}

_FONT_DIRS = [Path("/usr/share/fonts/truetype/dejavu")]
_BOLD = "DejaVuSans-Bold.ttf"
_REGULAR = "DejaVuSans.ttf"
WHITE, BLACK = (255, 255, 255), (0, 0, 0)


@functools.lru_cache(maxsize=None)
def _font(name, size):
    for folder in _FONT_DIRS:
        if (folder / name).exists():
            return ImageFont.truetype(str(folder / name), size)
    return ImageFont.load_default()


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _text_colour(fill):
    luminance = 0.299 * fill[0] + 0.587 * fill[1] + 0.114 * fill[2]
    return (20, 20, 24) if luminance > 150 else WHITE


def _size_of(font, text):
    left, top, right, bottom = font.getbbox(text)
    return right - left, bottom - top


def _wrap(text, font, max_w):
    lines, line = [], ""
    for word in text.split():
        candidate = f"{line} {word}".strip()
        if line and _size_of(font, candidate)[0] > max_w:
            lines.append(line)
            line = word
        else:
            line = candidate
    if line:
        lines.append(line)
    return lines


def _fit_block(text, name, max_w, max_h, max_size, min_size):
    """The largest font and its lines that fit the text, wrapped, into max_w x max_h."""
    for size in range(max(min_size, int(max_size)), min_size - 1, -1):
        font = _font(name, size)
        lines = _wrap(text, font, max_w)
        if len(lines) * size * 1.2 <= max_h and all(_size_of(font, l)[0] <= max_w for l in lines):
            return font, lines
    font = _font(name, min_size)
    keep = max(0, int(max_h // (min_size * 1.2)))
    lines = [l for l in _wrap(text, font, max_w) if _size_of(font, l)[0] <= max_w][:keep]
    return font, lines


class Canvas:
    """A picture being drawn at scale u (pixels per plain pixel)."""

    def __init__(self, width, height, u, background=(0, 0, 0, 0)):
        self.u = u
        self.image = Image.new("RGBA", (width, height), background)
        self.draw = ImageDraw.Draw(self.image)
        self.w, self.h = width, height
        self.area = (0, 0, width, height)  # where text may go: not over a hole

    def px(self, plain):
        return max(1, round(plain * self.u))

    def overlay(self):
        """A transparent layer to draw translucent shapes on; merged back by merge()."""
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        return layer, ImageDraw.Draw(layer)

    def merge(self, layer):
        self.image.alpha_composite(layer)

    def fitting_sizes(self):
        """Title and body font sizes (plain pixels) that grow with the picture, up to a limit."""
        side = min(self.w, self.h) / self.u
        return max(16, min(40, side / 5)), max(14, min(24, side / 11))

    def text_block(self, box, title, body, colour, title_max=28, body_max=16, stroke=None):
        """Writes a title and a wrapped body centred in box; returns nothing if nothing fits."""
        x0, y0, x1, y1 = box
        bw, bh = x1 - x0, y1 - y0
        if bw < 4 or bh < 4:
            return
        tfont, tlines = _fit_block(title, _BOLD, bw, bh * (0.55 if body else 1.0),
                                   self.px(title_max), max(4, self.px(5)))
        th = len(tlines) * tfont.size * 1.2
        blines, bfont = [], None
        room = bh - th - self.px(2)
        if body and room >= self.px(9):
            bfont, blines = _fit_block(body, _REGULAR, bw, room, self.px(body_max), self.px(7))
        total = th + (len(blines) * bfont.size * 1.2 + self.px(2) if blines else 0)
        y = y0 + (bh - total) / 2
        width = self.px(1.2) if stroke else 0
        for font, lines in ((tfont, tlines), (bfont, blines)):
            for line in lines:
                lw, _ = _size_of(font, line)
                self.draw.text((x0 + (bw - lw) / 2, y), line, font=font, fill=colour,
                               stroke_width=width, stroke_fill=stroke)
                y += font.size * 1.2
            y += self.px(2)

    def dashed_rect(self, box, colour, width, dash):
        x0, y0, x1, y1 = (int(v) for v in box)
        for x in range(x0, x1, 2 * dash):
            for y in (y0, y1):
                self.draw.line((x, y, min(x + dash, x1), y), fill=colour, width=width)
        for y in range(y0, y1, 2 * dash):
            for x in (x0, x1):
                self.draw.line((x, y, x, min(y + dash, y1)), fill=colour, width=width)


def _quoted(description):
    match = re.search(r'"([^"]+)"', description)
    return match.group(1) if match else None


def _label(row):
    if row.kind in ("button", "button-pressed", "slot", "picture"):
        return _quoted(row.description) or row.stem
    return row.stem


def _gradient(canvas, top, bottom):
    column = Image.new("RGBA", (1, canvas.h))
    column.putdata([_mix(top, bottom, y / max(1, canvas.h - 1)) + (255,) for y in range(canvas.h)])
    canvas.image.paste(column.resize((canvas.w, canvas.h), Image.NEAREST))


def _draw_background(c, row, base, accent):
    _gradient(c, _mix(base, BLACK, 0.55), _mix(base, WHITE, 0.08))
    grid = _mix(base, accent, 0.18)
    step = c.px(50)
    for x in range(0, c.w, step):
        c.draw.line((x, 0, x, c.h), fill=grid, width=1)
    for y in range(0, c.h, step):
        c.draw.line((0, y, c.w, y), fill=grid, width=1)
    horizon = int(c.h * 0.68)
    c.draw.rectangle((0, horizon, c.w, c.h), fill=_mix(base, accent, 0.12) + (255,))
    c.draw.line((0, horizon, c.w, horizon), fill=accent, width=c.px(3))
    c.draw.rectangle((0, 0, c.w - 1, c.h - 1), outline=accent, width=c.px(5))
    layer, d = c.overlay()
    ax0, ay0, ax1, ay1 = c.area
    aw, ah = ax1 - ax0, ay1 - ay0
    plate = (ax0 + aw * 0.08, ay0 + ah * 0.22, ax1 - aw * 0.08, ay0 + ah * 0.62)
    d.rounded_rectangle(plate, radius=c.px(14), fill=(0, 0, 0, 130))
    c.merge(layer)
    c.text_block((plate[0] + c.px(12), plate[1] + c.px(8), plate[2] - c.px(12), plate[3] - c.px(8)),
                 row.stem, row.description, WHITE, title_max=44, body_max=20)


def _draw_object(c, row, base, accent):
    fill = _mix(base, WHITE, 0.3)
    inset = c.px(1)
    radius = int(min(c.w, c.h) * 0.12)
    c.draw.rounded_rectangle((inset, inset, c.w - 1 - inset, c.h - 1 - inset), radius=radius,
                             fill=fill + (255,), outline=accent, width=c.px(3))
    m = min(c.w, c.h) * 0.12
    c.draw.ellipse((m, m, c.w - m, c.h - m), outline=_mix(fill, accent, 0.6), width=c.px(2))
    pad = c.px(6)
    title_max, body_max = c.fitting_sizes()
    c.text_block((pad, pad, c.w - pad, c.h - pad), _label(row), row.description, _text_colour(fill),
                 title_max=title_max, body_max=body_max)


def _star(c, cx, cy, r, colour):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.45
        angle = math.pi / 2 + i * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    c.draw.polygon(points, fill=colour)


def _draw_item(c, row, base, accent):
    fill = _mix(accent, WHITE, 0.15)
    inset = c.px(1)
    c.draw.rounded_rectangle((inset, inset, c.w - 1 - inset, c.h - 1 - inset),
                             radius=int(min(c.w, c.h) * 0.45), fill=fill + (255,),
                             outline=_mix(base, BLACK, 0.4), width=c.px(3))
    if min(c.w, c.h) >= c.px(40):
        r = min(c.w, c.h) * 0.12
        _star(c, c.w * 0.5, r + c.px(4), r, _mix(base, BLACK, 0.2))
    pad = c.px(5)
    top = pad + (min(c.w, c.h) * 0.24 if min(c.w, c.h) >= c.px(40) else 0)
    title_max, body_max = c.fitting_sizes()
    c.text_block((pad, top, c.w - pad, c.h - pad), _label(row), row.description, _text_colour(fill),
                 title_max=title_max, body_max=body_max)


def _draw_slot(c, row, base, accent):
    hud_base, hud_accent = PALETTE["hud"]
    tile = _mix(hud_base, BLACK, 0.55)
    c.draw.rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=c.px(10), fill=tile + (255,),
                             outline=hud_accent, width=c.px(2))
    m = c.px(7)
    c.draw.ellipse((m, m, c.w - m, c.h - m), fill=_mix(accent, WHITE, 0.1) + (255,),
                   outline=_mix(base, BLACK, 0.3), width=c.px(2))
    pad = c.px(9)
    c.text_block((pad, pad, c.w - pad, c.h - pad), _label(row), None, (20, 20, 24), title_max=14)


def _draw_hotspot(c, row, base, accent):
    layer, d = c.overlay()
    d.rectangle((0, 0, c.w - 1, c.h - 1), fill=base + (70,))
    c.merge(layer)
    w = c.px(3)
    c.dashed_rect((w // 2, w // 2, c.w - 1 - w // 2, c.h - 1 - w // 2), accent, w, c.px(8))
    layer, d = c.overlay()
    plate = (c.px(4), c.h * 0.2, c.w - c.px(4), c.h * 0.8)
    d.rounded_rectangle(plate, radius=c.px(6), fill=(0, 0, 0, 150))
    c.merge(layer)
    c.text_block((plate[0] + c.px(3), plate[1] + c.px(3), plate[2] - c.px(3), plate[3] - c.px(3)),
                 row.stem, row.description, WHITE, title_max=20, body_max=13)


def _bolt(d, c, x, y, size, colour):
    s = size
    points = [(x, y), (x + 0.35 * s, y), (x + 0.15 * s, y + 0.4 * s), (x + 0.45 * s, y + 0.4 * s),
              (x - 0.05 * s, y + s), (x + 0.08 * s, y + 0.5 * s), (x - 0.2 * s, y + 0.5 * s)]
    d.polygon(points, fill=colour)


def _draw_overlay(c, row, base, accent):
    if row.stem.startswith("thunder"):
        layer, d = c.overlay()
        if c.w > c.h * 1.5:
            d.rectangle((0, 0, c.w, c.h), fill=(235, 240, 255, 60))
        offset = {"thunder1": 0.3, "thunder2": 0.25, "thunder3": 0.65}.get(row.stem, 0.4)
        _bolt(d, c, c.w * offset, c.h * 0.05, c.h * 0.85, (255, 250, 190, 235))
        c.merge(layer)
        c.text_block((c.px(6), c.px(6), c.w * 0.5, c.px(40)), row.stem, None, (255, 250, 190),
                     title_max=16, stroke=BLACK)
        return
    if row.stem == "resetting":
        layer, d = c.overlay()
        d.rectangle((0, 0, c.w, c.h), fill=(0, 0, 0, 170))
        c.merge(layer)
        c.text_block((c.w * 0.2, c.h * 0.35, c.w * 0.8, c.h * 0.65), _quoted(row.description) or row.stem,
                     None, WHITE, title_max=40)
        return
    if row.stem == "roundball":
        ring = max(c.px(5), min(c.w, c.h) // 9)
        c.draw.ellipse((0, 0, c.w - 1, c.h - 1), outline=accent, width=ring)
        c.draw.ellipse((ring, ring, c.w - 1 - ring, c.h - 1 - ring), outline=_mix(base, BLACK, 0.3), width=c.px(1))
        return
    fill = _mix(base, accent, 0.35)
    layer, d = c.overlay()
    d.rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=int(min(c.w, c.h) * 0.1),
                        fill=fill + (235,), outline=accent + (255,), width=c.px(2))
    step = c.px(14)
    for x in range(-c.h, c.w, step):
        d.line((x, c.h, x + c.h, 0), fill=accent + (70,), width=c.px(2))
    c.merge(layer)
    pad = c.px(5)
    x0, y0, x1, y1 = c.area
    title_max, body_max = c.fitting_sizes()
    c.text_block((x0 + pad, y0 + pad, x1 - pad, y1 - pad), row.stem, row.description, _text_colour(fill),
                 title_max=title_max, body_max=body_max)


def _draw_button(c, row, base, accent, pressed):
    top, bottom = (_mix(base, WHITE, 0.45), base) if not pressed else (_mix(base, BLACK, 0.55), _mix(base, BLACK, 0.2))
    radius = min(c.h // 2, c.w // 3)
    mask = Image.new("L", (c.w, c.h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=radius, fill=255)
    shade = Canvas(c.w, c.h, c.u)
    _gradient(shade, top, bottom)
    c.image.paste(shade.image, (0, 0), mask)
    outline = _mix(accent, WHITE, 0.3) if pressed else _mix(base, BLACK, 0.5)
    c.draw.rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=radius, outline=outline,
                             width=c.px(3 if pressed else 2))
    if pressed:
        c.draw.line((radius, c.px(4), c.w - radius, c.px(4)), fill=BLACK, width=c.px(2))
    shift = c.px(2) if pressed else 0
    colour = _mix(accent, WHITE, 0.5) if pressed else WHITE
    pad = max(c.px(3), radius // 3)
    note = c.h >= c.px(45) and c.w >= c.px(90)
    bottom_edge = c.h - pad - (c.px(12) if note else 0)
    c.text_block((pad, pad + shift, c.w - pad, bottom_edge + shift), _label(row), None, colour,
                 title_max=24, stroke=_mix(base, BLACK, 0.6))
    if note:
        font = _font(_REGULAR, c.px(9))
        text = row.stem
        tw, _ = _size_of(font, text)
        c.draw.text(((c.w - tw) / 2, c.h - pad - c.px(11)), text, font=font, fill=colour)


def _draw_icon(c, row, base, accent):
    c.draw.ellipse((c.px(1), c.px(1), c.w - c.px(1), c.h - c.px(1)), fill=base + (255,),
                   outline=accent, width=c.px(3))
    pad = min(c.w, c.h) * 0.18
    c.text_block((pad, pad, c.w - pad, c.h - pad), row.stem, None, WHITE, title_max=18)


def _draw_sheet(c, row, base, accent):
    frame_w, frame_h, count = SHEETS[row.path]
    columns = row.width // frame_w
    fw, fh = c.w / columns, c.h / ((count + columns - 1) // columns)
    for i in range(count):
        x0, y0 = (i % columns) * fw, (i // columns) * fh
        c.draw.rounded_rectangle((x0 + c.px(1), y0 + c.px(1), x0 + fw - c.px(1), y0 + fh - c.px(1)),
                                 radius=c.px(6), fill=base + (210,), outline=accent, width=c.px(1))
        progress = i / max(1, count - 1)
        if fw > fh * 1.3:  # a pen line growing frame by frame
            c.draw.line((x0 + fw * 0.1, y0 + fh * 0.8, x0 + fw * (0.1 + 0.8 * progress), y0 + fh * 0.8),
                        fill=accent, width=c.px(4))
        else:  # a drop falling frame by frame
            r = fw * 0.1
            cy = y0 + fh * (0.55 + 0.33 * progress)
            c.draw.ellipse((x0 + fw / 2 - r, cy - r, x0 + fw / 2 + r, cy + r), fill=(150, 200, 255))
        c.text_block((x0 + c.px(3), y0 + c.px(3), x0 + fw - c.px(3), y0 + fh * 0.45), str(i + 1),
                     None, WHITE, title_max=30)


def _draw_panel(c, row, base, accent):
    dark = _mix(base, BLACK, 0.6)
    if row.stem == "borderhover":
        for i in range(3):
            inset = c.px(1 + 2 * i)
            c.draw.rounded_rectangle((inset, inset, c.w - 1 - inset, c.h - 1 - inset), radius=c.px(8),
                                     outline=_mix(accent, WHITE, 0.2 * i) + (255 - 60 * i,), width=c.px(2))
        return
    layer, d = c.overlay()
    alpha = 150 if row.stem == "toppanel" else 215
    d.rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=c.px(10), fill=dark + (alpha,),
                        outline=accent + (255,), width=c.px(2))
    if row.stem == "inventorypanel":
        for n in range(6):  # the six slot places, 72 apart like the slots that sit on them
            cx, cy, r = c.px(116 + 72 * n), c.h / 2, c.px(32)
            d.rounded_rectangle((cx - r, cy - r, cx + r, cy + r), radius=c.px(8),
                                outline=accent + (160,), width=c.px(2))
    c.merge(layer)
    if row.stem == "inventorypanel":
        return
    pad = c.px(6)
    c.text_block((pad, pad, c.w - pad, c.h - pad), row.stem, row.description, WHITE,
                 title_max=22, body_max=14)


def _draw_picture(c, row, base, accent):
    paper = _mix(accent, WHITE, 0.35)
    c.draw.rectangle((0, 0, c.w - 1, c.h - 1), fill=paper + (255,), outline=base, width=c.px(4))
    c.draw.rectangle((c.px(8), c.px(8), c.w - 1 - c.px(8), c.h - 1 - c.px(8)), outline=_mix(paper, base, 0.5),
                     width=c.px(1))
    pad = c.px(12)
    body = row.description.split(": ", 1)[-1]
    c.text_block((pad, pad, c.w - pad, c.h - pad), _label(row), body, (30, 26, 22),
                 title_max=30, body_max=26)


def _draw_tile(c, row, base, accent):
    if row.path.endswith(".jpg"):  # a rotation tile: the arrow shows which way is up
        fill = _mix(accent, WHITE, 0.2)
        c.draw.rectangle((0, 0, c.w - 1, c.h - 1), fill=fill + (255,), outline=_mix(base, BLACK, 0.3),
                         width=c.px(4))
        cx, w, h = c.w / 2, c.w, c.h
        arrow = [(cx, h * 0.12), (w * 0.78, h * 0.45), (w * 0.6, h * 0.45), (w * 0.6, h * 0.85),
                 (w * 0.4, h * 0.85), (w * 0.4, h * 0.45), (w * 0.22, h * 0.45)]
        c.draw.polygon(arrow, fill=base)
        c.text_block((w * 0.05, h * 0.5, w * 0.38, h * 0.95), row.stem, None, (20, 20, 24), title_max=34)
        c.text_block((w * 0.3, c.px(2), w * 0.7, h * 0.12), "TOP", None, (20, 20, 24), title_max=14)
        return
    fill = _mix(base, WHITE, 0.25)
    c.draw.rounded_rectangle((0, 0, c.w - 1, c.h - 1), radius=c.px(10), fill=fill + (255,),
                             outline=accent, width=c.px(3))
    symbol = row.description.split(": ", 1)[-1]
    pad = c.px(6)
    c.text_block((pad, c.h * 0.2, c.w - pad, c.h * 0.8), symbol, None, WHITE, title_max=26,
                 stroke=_mix(base, BLACK, 0.5))
    c.text_block((pad, c.px(2), c.w * 0.4, c.h * 0.2), row.stem.replace("piece", ""), None, WHITE,
                 title_max=12)


def _draw_thumbnail(c, row, base, accent):
    fill = _mix(base, WHITE, 0.3)
    c.draw.rectangle((0, 0, c.w - 1, c.h - 1), fill=fill + (255,), outline=_mix(base, BLACK, 0.4),
                     width=c.px(3))
    c.draw.line((0, c.h * 0.7, c.w, c.h * 0.7), fill=accent, width=c.px(2))
    pad = c.px(6)
    c.text_block((pad, pad, c.w - pad, c.h - pad), row.stem.replace("scene", " scene"), None,
                 _text_colour(fill), title_max=20)


_DRAWERS = {
    "background": _draw_background,
    "object": _draw_object,
    "item": _draw_item,
    "slot": _draw_slot,
    "hotspot": _draw_hotspot,
    "overlay": _draw_overlay,
    "button": lambda c, r, b, a: _draw_button(c, r, b, a, pressed=False),
    "button-pressed": lambda c, r, b, a: _draw_button(c, r, b, a, pressed=True),
    "icon": _draw_icon,
    "sprite-sheet": _draw_sheet,
    "panel": _draw_panel,
    "picture": _draw_picture,
    "tile": _draw_tile,
    "thumbnail": _draw_thumbnail,
}


def _free_area(w, h, hole):
    """The largest strip of the picture beside, above or below a hole."""
    x0, y0, x1, y1 = hole
    strips = [(0, 0, x0, h), (x1, 0, w, h), (0, 0, w, y0), (0, y1, w, h)]
    return max(strips, key=lambda s: (s[2] - s[0]) * (s[3] - s[1]))


def render(row):
    """The row's picture at the largest variant's size."""
    u = DRAW_NUM / DRAW_DEN
    canvas = Canvas(scaled(row.width, DRAW_NUM, DRAW_DEN), scaled(row.height, DRAW_NUM, DRAW_DEN), u)
    base, accent = PALETTE.get(row.area, DEFAULT_PALETTE)
    hole = tuple(round(v * u) for v in HOLES[row.path]) if row.path in HOLES else None
    if hole:
        canvas.area = _free_area(canvas.w, canvas.h, hole)
    _DRAWERS[row.kind](canvas, row, base, accent)
    if hole:
        canvas.image.paste((0, 0, 0, 0), hole)
    return canvas.image


def save(image, size, destination, extension):
    """Writes the picture reduced to size, as PNG or JPEG by the file's extension."""
    picture = image if image.size == size else image.resize(size, Image.LANCZOS)
    if extension == "jpg":
        flat = Image.new("RGB", picture.size, BLACK)
        flat.paste(picture, (0, 0), picture)
        flat.save(destination, "JPEG", quality=88)
    else:
        picture.save(destination, "PNG", compress_level=4)
