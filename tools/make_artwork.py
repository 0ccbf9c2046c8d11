#!/usr/bin/python3
"""Draws Vantrel's own pictures and writes them under resources/:

  resources/bitmaps/<number>.bmp   24-bit bitmaps: screen templates, reference boards, skin, faces, marker
  resources/icons/<number>.ico     icons with 16, 32 (and 48) pixel images

and a contact sheet of all of them (build/artwork/contact-sheet.png, not committed).

The template numbers, sizes and same-pixel groups are read from screen/ScreenTemplates.h and
resources/resource.h, and the street cells of the reference boards from screen/BoardTables.h, so the
pictures always agree with the tables the program uses. Re-running it writes the same bytes.

Templates are random patterns of the eight colours whose channels are all 0 or 255, seeded by the
template's number. Two such colours either are equal or differ by 255 in a channel, so at any colour
tolerance up to 254 a template matches only where the very same pattern lies; a pattern of 21 or
more pixels recurs by chance with odds below 8^-21. Every template also holds 0 and 255 in each
channel, so no flat area of any colour matches it at a tolerance below 128.

Runs with Debian's python3 and python3-pil; the labels use fonts-dejavu-core.
"""

import os
import random
import re
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BITMAPS = os.path.join(ROOT, "resources", "bitmaps")
ICONS = os.path.join(ROOT, "resources", "icons")
SHEET = os.path.join(ROOT, "build", "artwork", "contact-sheet.png")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

PALETTE = [(r, g, b) for r in (0, 255) for g in (0, 255) for b in (0, 255)]
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def font(size, bold=False):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), size)


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as handle:
        return handle.read()


def resource_numbers():
    return {name: int(number) for name, number in re.findall(r"#define\s+(\w+)\s+(\d+)", read("resources/resource.h"))}


def section(text, start):
    """The text of the initialiser that follows `start` up to its closing '};'."""
    begin = text.index(start)
    return text[begin:text.index("};", begin)]


def screen_templates(numbers):
    text = read("screen/ScreenTemplates.h")
    entries = re.findall(r"\{(IDB_\w+), (\d+), (\d+)\}", section(text, "ScreenTemplates[] ="))
    sizes = {numbers[name]: (int(w), int(h)) for name, w, h in entries}
    groups = []
    for names in re.findall(r"\{\d+, \{([^}]*)\}\}", section(text, "SamePixelsGroups[] =")):
        groups.append([numbers[name.strip()] for name in names.split(",")])
    return sizes, groups


def board_streets():
    text = section(read("screen/BoardTables.h"), "BoardStreetCells[BoardStreetCount] =")
    cells = []
    for values in re.findall(r"\{\{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}, \{(-?\d+), (-?\d+), (-?\d+), (-?\d+)\}\}", text):
        v = [int(x) for x in values]
        cells.append((tuple(v[:4]), tuple(v[4:])))
    return cells


def save_bmp(image, number):
    image.convert("RGB").save(os.path.join(BITMAPS, "%d.bmp" % number), format="BMP")


# ---- screen templates -------------------------------------------------------------------------------


def random_template(number, width, height):
    """A pattern of the eight saturated colours, the same for the same number, holding 0 and 255 in every
    channel (a template of fewer than two pixels could not, and none is that small)."""
    seed = number
    while True:
        rng = random.Random(seed * 7919 + 104729)
        pixels = [rng.choice(PALETTE) for _ in range(width * height)]
        if all({p[c] for p in pixels} == {0, 255} for c in range(3)):
            break
        seed += 100000
    image = Image.new("RGB", (width, height))
    image.putdata(pixels)
    return image


def draw_templates(sizes, groups):
    leader = {}
    for group in groups:
        for number in group:
            leader[number] = group[0]
    pictures = {}
    for number, (width, height) in sizes.items():
        if number in (NUMBERS["IDB_REFERENCE_BOARD_1"], NUMBERS["IDB_REFERENCE_BOARD_2"]):
            continue
        if number in (NUMBERS["IDB_MARK_BAR_ACROSS"], NUMBERS["IDB_MARK_BAR_DOWN"]):
            pictures[number] = Image.new("RGB", (width, height), BLACK)
            continue
        pictures[number] = random_template(leader.get(number, number), width, height)
    return pictures


# ---- reference boards -------------------------------------------------------------------------------

# Two looks of the board. Every colour of one look differs from every colour of the other by more
# than 10 in some channel, and every colour has a channel of at least 96, so neither a board of the
# other look nor a dimmed board ever agrees with a reference in the ring.
LOOKS = [
    {
        "cell": (255, 248, 220),
        "line": (120, 110, 160),
        "text": (40, 40, 150),
        "corner": (250, 225, 170),
        "groups": [(150, 95, 60), (150, 215, 250), (225, 80, 170), (250, 150, 40),
                   (220, 45, 45), (245, 225, 50), (40, 160, 80), (40, 70, 190)],
    },
    {
        "cell": (220, 236, 255),
        "line": (90, 140, 110),
        "text": (130, 30, 60),
        "corner": (130, 235, 250),
        "groups": [(185, 120, 40), (110, 185, 215), (185, 110, 215), (215, 115, 20),
                   (175, 20, 100), (200, 200, 110), (100, 200, 40), (70, 40, 150)],
    },
]
GROUP_SIZES = [2, 3, 3, 3, 3, 3, 3, 2]
PRICES = [60, 60, 100, 100, 120, 140, 140, 160, 180, 180, 200, 220, 220, 240, 260, 260, 280, 300, 300, 320, 350, 400]
BAND = 12


def ring_squares():
    """The 40 squares of the ring as rectangles (left, top, right, bottom, side), square 0 the corner at
    the bottom right, counting clockwise along the bottom row, up the left column, along the top row and
    down the right column."""
    squares = [(396, 396, 458, 457, "corner")]
    for k in range(1, 10):
        squares.append((396 - 37 * k, 396, 396 - 37 * (k - 1) - 1, 457, "bottom"))
    squares.append((0, 396, 62, 457, "corner"))
    for k in range(1, 10):
        squares.append((0, 396 - 37 * k, 62, 396 - 37 * (k - 1) - 1, "left"))
    squares.append((0, 0, 62, 62, "corner"))
    for k in range(1, 10):
        squares.append((63 + 37 * (k - 1), 0, 63 + 37 * k - 1, 62, "top"))
    squares.append((396, 0, 458, 62, "corner"))
    for k in range(1, 10):
        squares.append((396, 63 + 37 * (k - 1), 458, 63 + 37 * k - 1, "right"))
    return squares


def street_squares(streets):
    squares = ring_squares()
    found = []
    for cell, _ in streets:
        matches = [i for i, s in enumerate(squares) if s[:4] == cell]
        if len(matches) != 1:
            sys.exit("street cell %s is no square of the ring" % (cell,))
        found.append(matches[0])
    return found


def band_rect(square):
    left, top, right, bottom, side = square
    if side == "bottom":
        return (left, top, right, top + BAND - 1)
    if side == "top":
        return (left, bottom - BAND + 1, right, bottom)
    if side == "left":
        return (right - BAND + 1, top, right, bottom)
    return (left, top, left + BAND - 1, bottom)


def draw_text_centred(draw, box, text, colour, size):
    left, top, right, bottom = box
    face = font(size, bold=True)
    x0, y0, x1, y1 = draw.textbbox((0, 0), text, font=face)
    x = (left + right + 1 - (x1 - x0)) // 2 - x0
    y = (top + bottom + 1 - (y1 - y0)) // 2 - y0
    draw.text((x, y), text, fill=colour, font=face)


def draw_board(look, streets):
    colours = LOOKS[look]
    image = Image.new("RGB", (459, 458), WHITE)
    draw = ImageDraw.Draw(image)
    draw.fontmode = "1"  # no smoothing: every pixel keeps one of the look's colours
    squares = ring_squares()
    street_of = {square: i for i, square in enumerate(street_squares(streets))}
    group_of = []
    for group, size in enumerate(GROUP_SIZES):
        group_of += [group] * size
    corner_words = ["GO", "JAIL", "REST", "GO JAIL"]
    for index, square in enumerate(squares):
        left, top, right, bottom, side = square
        fill = colours["corner"] if side == "corner" else colours["cell"]
        draw.rectangle((left, top, right, bottom), fill=fill, outline=colours["line"])
        if side == "corner":
            draw_text_centred(draw, (left, top, right, bottom), corner_words[index // 10], colours["text"], 10)
            continue
        text_box = (left + 2, top + 2, right - 2, bottom - 2)
        if index in street_of:
            street = street_of[index]
            band = band_rect(square)
            draw.rectangle(band, fill=colours["groups"][group_of[street]], outline=colours["line"])
            text = str(PRICES[street])
        else:
            text = "?" if index % 5 else "RR"
        if side in ("bottom", "top"):
            text_top = bottom - 18 if side == "bottom" else top + 3
            draw_text_centred(draw, (left, text_top, right, text_top + 14), text, colours["text"], 10)
        else:
            text_left = left + 3 if side == "left" else right - 36
            draw_text_centred(draw, (text_left, top, text_left + 33, bottom), text, colours["text"], 10)
    draw.rectangle((63, 63, 395, 395), fill=WHITE)
    return image


def check_boards(boards):
    a, b = [board.load() for board in boards]
    for y in range(458):
        for x in range(459):
            for pixels in (a, b):
                if max(pixels[x, y]) < 96:
                    sys.exit("reference board pixel (%d, %d) is dark" % (x, y))
            if 63 <= x <= 395 and 63 <= y <= 395:
                continue
            if all(abs(p - q) <= 10 for p, q in zip(a[x, y], b[x, y])):
                sys.exit("the two board looks agree at (%d, %d)" % (x, y))


# ---- control panel: skin, button faces, marker --------------------------------------------------------

PANEL_DARK = (34, 52, 86)
PANEL_MID = (58, 84, 130)
FRAME_LIGHT = (236, 241, 248)
FRAME_EDGE = (140, 160, 195)


def bevel(draw, box, light, dark):
    left, top, right, bottom = box
    draw.line((left, top, right, top), fill=light)
    draw.line((left, top, left, bottom), fill=light)
    draw.line((left, bottom, right, bottom), fill=dark)
    draw.line((right, top, right, bottom), fill=dark)


def draw_skin():
    image = Image.new("RGB", (227, 328), PANEL_DARK)
    draw = ImageDraw.Draw(image)
    for y in range(328):  # a slow vertical shade over the whole panel
        shade = tuple(c + (y * 24) // 328 for c in PANEL_DARK)
        draw.line((0, y, 226, y), fill=shade)
    bevel(draw, (0, 0, 226, 327), (110, 135, 180), (10, 20, 40))
    # Display frame: the hint display shows the skin from (8, 11) on, so its inside is a calm light field.
    bevel(draw, (5, 8, 221, 191), (10, 20, 40), (110, 135, 180))
    draw.rectangle((6, 9, 220, 190), fill=FRAME_LIGHT)
    for x in range(14, 220, 16):
        draw.line((x, 10, x, 189), fill=(226, 233, 244))
    for y in range(17, 190, 16):
        draw.line((7, y, 219, y), fill=(226, 233, 244))
    # Statistics frame behind text slots 2 to 4 (games, high score, tokens).
    bevel(draw, (6, 194, 222, 220), (10, 20, 40), (110, 135, 180))
    draw.rectangle((7, 195, 221, 219), fill=(214, 224, 238))
    draw.line((112, 196, 112, 206), fill=FRAME_EDGE)
    # Button panel from row 232, with a sunken place under each of the four buttons.
    draw.rectangle((3, 232, 223, 303), fill=PANEL_MID)
    bevel(draw, (3, 232, 223, 303), (120, 150, 200), (20, 30, 55))
    for x, y in ((16, 237), (16, 271), (120, 237), (120, 271)):
        bevel(draw, (x - 2, y - 2, x + 91, y + 29), (20, 30, 55), (120, 150, 200))
    # Bottom strip: the status text (slot 0) and the elapsed auto-play time (slot 1).
    bevel(draw, (6, 307, 155, 325), (10, 20, 40), (110, 135, 180))
    draw.rectangle((7, 308, 154, 324), fill=(214, 224, 238))
    bevel(draw, (165, 307, 222, 325), (10, 20, 40), (110, 135, 180))
    draw.rectangle((166, 308, 221, 324), fill=(214, 224, 238))
    return image


FACE_STATES = {
    "normal": {"fill": (40, 90, 200), "light": (110, 150, 235), "dark": (15, 40, 110), "text": WHITE},
    "hover": {"fill": (90, 145, 245), "light": (170, 200, 255), "dark": (40, 80, 170), "text": WHITE},
    "pressed": {"fill": (22, 52, 130), "light": (10, 25, 70), "dark": (60, 100, 190), "text": (210, 220, 240)},
    "disabled": {"fill": (150, 150, 150), "light": (190, 190, 190), "dark": (100, 100, 100), "text": (205, 205, 205)},
}
FACES = [("AUTOPLAY", "AUTOPLAY"), ("STOP", "STOP"), ("PLAY_HINT", "PLAY HINT"), ("SHOW_HINT", "SHOW HINT"),
         ("COLLAPSE", "COLLAPSE"), ("EXPAND", "EXPAND")]


def draw_face(label, state):
    look = FACE_STATES[state]
    image = Image.new("RGB", (90, 28), look["fill"])
    draw = ImageDraw.Draw(image)
    bevel(draw, (0, 0, 89, 27), look["light"], look["dark"])
    bevel(draw, (1, 1, 88, 26), look["light"], look["dark"])
    shift = 1 if state == "pressed" else 0
    draw_text_centred(draw, (shift, shift, 89 + shift, 27 + shift), label, look["text"], 11)
    return image


def draw_marker():
    """A red gem pointing down on white (white is drawn transparent); no smoothing, so that no pixel
    near the edge is almost white."""
    image = Image.new("RGB", (23, 23), WHITE)
    draw = ImageDraw.Draw(image)
    draw.polygon([(5, 2), (17, 2), (21, 8), (11, 21), (1, 8)], fill=(200, 16, 24), outline=(110, 0, 8))
    draw.polygon([(6, 3), (11, 3), (9, 8), (3, 8)], fill=(250, 110, 110))
    draw.polygon([(12, 3), (16, 3), (19, 8), (13, 8)], fill=(225, 50, 55))
    draw.polygon([(3, 9), (9, 9), (11, 18)], fill=(235, 60, 60))
    draw.line((1, 8, 21, 8), fill=(140, 0, 12))
    return image


# ---- icons ------------------------------------------------------------------------------------------


def icon_canvas(size):
    """A transparent canvas four times the icon's size (drawn large, then shrunk smoothly)."""
    image = Image.new("RGBA", (size * 4, size * 4), (0, 0, 0, 0))
    return image, ImageDraw.Draw(image), size * 4


def icon_program(size):
    image, draw, s = icon_canvas(size)
    draw.rounded_rectangle((2, 2, s - 3, s - 3), radius=s // 6, fill=(40, 90, 200, 255), outline=(15, 40, 110, 255),
                           width=max(2, s // 24))
    draw.polygon([(s * 0.2, s * 0.22), (s * 0.36, s * 0.22), (s * 0.5, s * 0.62), (s * 0.64, s * 0.22),
                  (s * 0.8, s * 0.22), (s * 0.56, s * 0.8), (s * 0.44, s * 0.8)], fill=(255, 255, 255, 255))
    draw.polygon([(s * 0.62, s * 0.66), (s * 0.86, s * 0.66), (s * 0.74, s * 0.9)], fill=(220, 30, 40, 255))
    return image.resize((size, size), Image.LANCZOS)


def icon_test_sound(size):
    image, draw, s = icon_canvas(size)
    draw.polygon([(s * 0.1, s * 0.38), (s * 0.28, s * 0.38), (s * 0.52, s * 0.14), (s * 0.52, s * 0.86),
                  (s * 0.28, s * 0.62), (s * 0.1, s * 0.62)], fill=(40, 60, 90, 255))
    width = max(2, s // 14)
    for radius in (0.18, 0.32):
        box = (s * (0.52 - radius), s * (0.5 - radius), s * (0.52 + radius), s * (0.5 + radius))
        draw.arc(box, start=-50, end=50, fill=(40, 90, 200, 255), width=width)
    return image.resize((size, size), Image.LANCZOS)


def icon_browse(size):
    image, draw, s = icon_canvas(size)
    draw.polygon([(s * 0.06, s * 0.2), (s * 0.38, s * 0.2), (s * 0.46, s * 0.3), (s * 0.94, s * 0.3),
                  (s * 0.94, s * 0.84), (s * 0.06, s * 0.84)], fill=(200, 150, 30, 255), outline=(120, 85, 10, 255))
    draw.polygon([(s * 0.16, s * 0.42), (s * 0.98, s * 0.42), (s * 0.88, s * 0.84), (s * 0.06, s * 0.84)],
                 fill=(250, 205, 80, 255), outline=(120, 85, 10, 255))
    return image.resize((size, size), Image.LANCZOS)


def icon_entry(image):
    """One icon image as a 32-bit bitmap with its AND mask, as the icon format stores it."""
    width, height = image.size
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = image.load()
    colour = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            r, g, b, a = pixels[x, y]
            colour += bytes((b, g, r, a))
    mask_stride = ((width + 31) // 32) * 4
    mask = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(width):
            if pixels[x, y][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(colour) + bytes(mask)


def save_icon(number, draw, sizes):
    images = [draw(size) for size in sizes]
    entries = [icon_entry(image) for image in images]
    data = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for image, entry in zip(images, entries):
        width, height = image.size
        data += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(entry), offset)
        offset += len(entry)
    data += b"".join(entries)
    with open(os.path.join(ICONS, "%d.ico" % number), "wb") as handle:
        handle.write(data)
    return images


# ---- contact sheet ----------------------------------------------------------------------------------


def contact_sheet(pictures, icons):
    """All pictures on one sheet, each under its number; pictures smaller than 40 pixels are shown four
    times enlarged beside their real size."""
    label_font = font(10)
    tiles = []
    for number, picture in sorted(pictures.items()):
        shown = picture
        if max(picture.size) < 40:
            shown = picture.resize((picture.width * 4, picture.height * 4), Image.NEAREST)
        tiles.append((str(number), picture, shown))
    for number, images in sorted(icons.items()):
        strip = Image.new("RGB", (sum(i.width + 4 for i in images), max(i.height for i in images)), (200, 200, 200))
        x = 0
        for image in images:
            strip.paste(image, (x, 0), image)
            x += image.width + 4
        tiles.append(("icon %d" % number, None, strip))
    width = 1400
    sheet_rows = []
    row, row_width, row_height = [], 0, 0
    for tile in tiles:
        tile_width = tile[2].width + (tile[1].width + 4 if tile[1] is not None and tile[1] is not tile[2] else 0)
        tile_width = max(tile_width, 40) + 12
        if row and row_width + tile_width > width:
            sheet_rows.append((row, row_height))
            row, row_width, row_height = [], 0, 0
        row.append((tile, tile_width))
        row_width += tile_width
        row_height = max(row_height, tile[2].height + 16)
    sheet_rows.append((row, row_height))
    height = sum(h + 8 for _, h in sheet_rows) + 8
    sheet = Image.new("RGB", (width, height), (128, 128, 128))
    draw = ImageDraw.Draw(sheet)
    y = 8
    for row, row_height in sheet_rows:
        x = 8
        for (label, real, shown), tile_width in row:
            draw.text((x, y), label, fill=WHITE, font=label_font)
            sheet.paste(shown, (x, y + 14))
            if real is not None and real is not shown:
                sheet.paste(real, (x + shown.width + 4, y + 14))
            x += tile_width
        y += row_height + 8
    os.makedirs(os.path.dirname(SHEET), exist_ok=True)
    sheet.save(SHEET)


# ---- main ------------------------------------------------------------------------------------------

NUMBERS = resource_numbers()


def main():
    os.makedirs(BITMAPS, exist_ok=True)
    os.makedirs(ICONS, exist_ok=True)
    sizes, groups = screen_templates(NUMBERS)
    streets = board_streets()
    pictures = draw_templates(sizes, groups)
    boards = [draw_board(0, streets), draw_board(1, streets)]
    check_boards(boards)
    pictures[NUMBERS["IDB_REFERENCE_BOARD_1"]] = boards[0]
    pictures[NUMBERS["IDB_REFERENCE_BOARD_2"]] = boards[1]
    pictures[NUMBERS["IDB_SKIN"]] = draw_skin()
    pictures[NUMBERS["IDB_HINT_MARKER"]] = draw_marker()
    for name, label in FACES:
        for state in FACE_STATES:
            pictures[NUMBERS["IDB_%s_%s" % (name, state.upper())]] = draw_face(label, state)
    for number, picture in pictures.items():
        save_bmp(picture, number)
    icons = {
        NUMBERS["IDI_PROGRAM"]: save_icon(NUMBERS["IDI_PROGRAM"], icon_program, (16, 32, 48)),
        NUMBERS["IDI_TEST_SOUND"]: save_icon(NUMBERS["IDI_TEST_SOUND"], icon_test_sound, (16, 32)),
        NUMBERS["IDI_BROWSE"]: save_icon(NUMBERS["IDI_BROWSE"], icon_browse, (16, 32)),
    }
    contact_sheet(pictures, icons)
    print("wrote %d bitmaps, %d icons and %s" % (len(pictures), len(icons), os.path.relpath(SHEET, ROOT)))


if __name__ == "__main__":
    main()
