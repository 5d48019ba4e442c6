#!/usr/bin/env python3
"""Turns the language data files into the C++ tables the game is built with.

languages/languages.tsv holds one record per language (its first row is the reference language,
English); languages/texts/<id>.tsv holds that language's texts, one to a line:

    list<TAB>key<TAB>text

The texts are checked against the reference file here, at build time: the same keys in the same
order, every text readable. Any fault fails the build with FILE:LINE: what is wrong.
Nothing is read at run time.
"""

import argparse
import difflib
import pathlib
import sys
import unicodedata

# How each list of PackData is filled, in the order of its fields. "single": one text, no key;
# "random": texts drawn by place, the key being the place 1..size; "keyed": entries by key (keys
# that share one text are written KEY|KEY); "room": a keyed list of one room's object lines, all of
# them held together in PackData::roomLines by the list's name; "progress": one text holding {n}
# where the solved word's number goes; "captions": the main-menu captions, which the reference
# language lacks. To add a room's lines: a "room" line here and its rows in every data file; to add
# another kind of list: a line here, its field in languages/pack_data.h, and its rows.
SCHEMA = [
    ("oneWord", "single", None),
    ("objectNames", "keyed", None),
    ("story", "single", None),
    ("objectsErrorMessages", "random", 5),
    ("errorMessagesForScene2", "random", 4),
    ("errorMessagesForOneWord", "random", 4),
    ("errorMessagesForBoat", "random", 3),
    ("helpMessages", "keyed", None),
    ("successMessages", "keyed", None),
    ("progress", "progress", None),
    ("langScene1", "room", None),
    ("langScene2", "room", None),
    ("langHallScene", "room", None),
    ("langDinningScene", "room", None),
    ("langKitchenScene", "room", None),
    ("langRightCorridorScene", "room", None),
    ("langBedroomScene", "room", None),
    ("langBathroomScene", "room", None),
    ("langMidCorridorScene", "room", None),
    ("langStoreRoomScene", "room", None),
    ("langJungleScene", "room", None),
    ("langDarkJungleScene", "room", None),
    ("langWellJungleScene", "room", None),
    ("langStoneHouseScene", "room", None),
    ("langStoneCaveScene", "room", None),
    ("langCaveTunnelScene", "room", None),
    ("langBoatSideScene", "room", None),
    ("langLeftCorridorScene", "room", None),
    ("langStudyScene", "room", None),
    ("saveFailures", "keyed", None),
    ("folderInUse", "keyed", None),
    ("buttons", "captions", ["Start", "Continue", "Help", "Options"]),
]
KIND = {name: kind for name, kind, _ in SCHEMA}
ARGUMENT = {name: argument for name, _, argument in SCHEMA}
# Texts the reference language leaves empty: its item names are the English object names
# themselves, and its word puzzle has no caption.
EMPTY_IN_REFERENCE = {"objectNames", "oneWord"}
PROGRESS_MARK = "{n}"

# The columns of languages.tsv, as its header row names them, and what each holds.
RECORD_COLUMNS = [
    "id",  # the settings value and the data file's name
    "native name",  # the language chooser's caption
    "direction",  # ltr or rtl
    "menu captions",  # left or right of the main-menu buttons
    "caption scale",
    "hint scale",  # the help screen's hints
    "info scale",  # the info panel's texts
    "story size",  # the story's type size, before it is fitted to its page
    "text face",  # the font of the hints, info texts and captions
    "story face",  # the font of the story
]
DIRECTIONS = {"ltr": "TextDirection::LeftToRight", "rtl": "TextDirection::RightToLeft"}
CAPTION_SIDES = {"left": "CaptionSide::LeftOfButton", "right": "CaptionSide::RightOfButton"}
BLANKS = {" ", "\u00a0", "\u3000"}


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, line, message):
        self.lines.append(f"{where}:{line}: {message}")


def hidden(c):
    """Controls, and the invisible marks that lay text out or join letters without showing."""
    p = ord(c)
    return (
        p < 0x20
        or 0x7F <= p <= 0x9F
        or p in (0xAD, 0x61C, 0x180E, 0xFEFF)
        or 0x200B <= p <= 0x200F
        or 0x2028 <= p <= 0x202E
        or 0x2060 <= p <= 0x206F
        or 0xFFF9 <= p <= 0xFFFB
        or unicodedata.category(c) == "Cs"
    )


def read_rows(path, faults):
    """The (line number, fields) of each row that is neither blank nor a # comment."""
    try:
        data = path.read_bytes()
    except OSError as error:
        faults.add(path, 0, f"cannot be read ({error.strerror})")
        return []
    rows = []
    for number, raw in enumerate(data.split(b"\n"), start=1):
        raw = raw.removesuffix(b"\r")
        try:
            line = raw.decode("utf-8")
        except UnicodeDecodeError:
            faults.add(path, number, "not well-formed UTF-8")
            continue
        if not line.strip() or line.startswith("#"):
            continue
        rows.append((number, line.split("\t")))
    return rows


def check_text(faults, path, number, text, may_be_empty):
    if not text and not may_be_empty:
        faults.add(path, number, "empty text")
    if any(hidden(c) for c in text):
        faults.add(path, number, "holds a control or zero-width character")
    elif text and (text[0] in BLANKS or text[-1] in BLANKS):
        faults.add(path, number, "begins or ends with a blank")


class Texts:
    """One language's data file: its rows in order, as (list, key, text, line number)."""

    def __init__(self, path, faults, reference):
        self.path = path
        self.rows = []
        for number, fields in read_rows(path, faults):
            if len(fields) > 3:
                faults.add(path, number, "a tab inside the text")
                continue
            name, key = fields[0], fields[1] if len(fields) > 1 else ""
            text = fields[2] if len(fields) > 2 else ""
            if name not in KIND:
                faults.add(path, number, f'unknown list "{name}"')
                continue
            kind = KIND[name]
            if kind == "single" and key:
                faults.add(path, number, f'{name} takes no key, found "{key}"')
            elif kind != "single" and not key:
                faults.add(path, number, f"{name} needs a key")
            may_be_empty = reference and name in EMPTY_IN_REFERENCE
            check_text(faults, path, number, text, may_be_empty)
            if kind == "progress":
                check_progress(faults, path, number, text)
            self.rows.append((name, key, text, number))

    def sequence(self):
        return [(name, key) for name, key, _, _ in self.rows]

    def line_of(self, index):
        return self.rows[index][3] if index < len(self.rows) else self.last_line()

    def last_line(self):
        return self.rows[-1][3] if self.rows else 1


def check_progress(faults, path, number, text):
    if text.count(PROGRESS_MARK) != 1:
        faults.add(path, number, f"the progress text must hold {PROGRESS_MARK} once")
        return
    prefix, suffix = text.split(PROGRESS_MARK)
    if not prefix:
        faults.add(path, number, f"the progress text needs words before {PROGRESS_MARK}")
    if "5" not in suffix:
        faults.add(path, number, f"the progress text must hold the 5 after {PROGRESS_MARK}")


def describe(entry):
    name, key = entry
    return f'{name} "{key}"' if key else name


def expected_sequence(reference):
    """The keys a translation gives: the reference's, and the menu captions after them."""
    sequence = [entry for entry in reference.sequence() if KIND[entry[0]] != "captions"]
    for name, kind, argument in SCHEMA:
        if kind == "captions":
            sequence += [(name, key) for key in argument]
    return sequence


def check_reference(faults, texts):
    for name, kind, argument in SCHEMA:
        rows = [row for row in texts.rows if row[0] == name]
        if kind == "captions" and rows:
            faults.add(texts.path, rows[0][3], f"{name}: the reference language has no captions")
        if kind in ("single", "progress") and len(rows) != 1:
            faults.add(texts.path, texts.last_line(), f"{name}: one row, found {len(rows)}")
        if kind == "random":
            keys = [row[1] for row in rows]
            if keys != [str(place) for place in range(1, argument + 1)]:
                faults.add(texts.path, rows[0][3] if rows else texts.last_line(),
                           f"{name}: places 1 to {argument}, one each")
    order = [name for name, _, _ in SCHEMA]
    seen = []
    for name, key, _, number in texts.rows:
        if seen and seen[-1] == name:
            continue
        if name in seen or (seen and order.index(name) < order.index(seen[-1])):
            faults.add(texts.path, number, f"{name} out of the lists' order (see the schema)")
        seen.append(name)
    check_duplicates(faults, texts)


def check_duplicates(faults, texts):
    held = {}
    for name, key, _, number in texts.rows:
        for one in key.split("|"):
            if (name, one) in held:
                faults.add(texts.path, number,
                           f'{name} "{one}" again (first on line {held[(name, one)]}): '
                           "the first would always answer")
            held.setdefault((name, one), number)


def check_translation(faults, texts, reference):
    """The same keys in the same order as the reference: each one missing or extra is named."""
    want = expected_sequence(reference)
    have = texts.sequence()
    matcher = difflib.SequenceMatcher(a=want, b=have, autojunk=False)
    for tag, a0, a1, b0, b1 in matcher.get_opcodes():
        if tag == "equal":
            continue
        for index in range(b0, b1):
            faults.add(texts.path, texts.line_of(index),
                       f"extra key {describe(have[index])}, not in {reference.path.name} here")
        for index in range(a0, a1):
            faults.add(texts.path, texts.line_of(b0),
                       f"missing key {describe(want[index])} (before this line)"
                       if b0 < len(have) else f"missing key {describe(want[index])} (at the end)")
    check_duplicates(faults, texts)


def read_records(path, faults):
    rows = read_rows(path, faults)
    if not rows:
        faults.add(path, 1, "no header row and no records")
        return []
    header_line, header = rows[0]
    if header != RECORD_COLUMNS:
        faults.add(path, header_line, "the header must name the columns " + ", ".join(RECORD_COLUMNS))
        return []
    records = []
    ids = set()
    for number, fields in rows[1:]:
        if len(fields) != len(RECORD_COLUMNS):
            faults.add(path, number, f"{len(fields)} columns, the header names {len(RECORD_COLUMNS)}")
            continue
        record = dict(zip(RECORD_COLUMNS, fields))
        record["line"] = number
        language = record["id"]
        if not language or not all(c.islower() and c.isascii() for c in language):
            faults.add(path, number, f'the id "{language}" must be lower-case letters a to z')
        if language in ids:
            faults.add(path, number, f'"{language}" twice')
        ids.add(language)
        if record["direction"] not in DIRECTIONS:
            faults.add(path, number, "direction must be " + " or ".join(DIRECTIONS))
        if record["menu captions"] not in CAPTION_SIDES:
            faults.add(path, number, "menu captions must be " + " or ".join(CAPTION_SIDES))
        for column in ("caption scale", "hint scale", "info scale", "story size"):
            try:
                if float(record[column]) <= 0:
                    raise ValueError
            except ValueError:
                faults.add(path, number, f'{column} must be a positive number, found "{record[column]}"')
        for column in ("native name", "text face", "story face"):
            check_text(faults, path, number, record[column], False)
        records.append(record)
    if not records:
        faults.add(path, header_line, "no records")
    return records


def cxx_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def cxx_number(text):
    return repr(float(text)) + "f"


def cxx_list(name, rows):
    kind = KIND[name]
    mine = [row for row in rows if row[0] == name]
    if kind == "single":
        return cxx_string(mine[0][2] if mine else "")
    if kind == "random":
        return "{" + ", ".join(cxx_string(text) for _, _, text, _ in mine) + "}"
    if kind == "progress":
        prefix, suffix = mine[0][2].split(PROGRESS_MARK)
        return "{" + cxx_string(prefix) + ", " + cxx_string(suffix) + "}"
    entries = []
    for _, key, text, _ in mine:
        keys = key.split("|")
        held = cxx_string(keys[0]) if len(keys) == 1 else "AnyOf{" + ", ".join(map(cxx_string, keys)) + "}"
        entries.append("{" + held + ", " + cxx_string(text) + "}")
    return "{" + ", ".join(entries) + "}"


def cxx_source(records, texts):
    out = [
        "// Built from languages/languages.tsv and languages/texts/*.tsv by",
        "// tools/languages/pack_tables.py: change those, not this file.",
        '#include "languages/language_record.h"',
        "",
        "#include <array>",
        "",
        "namespace game {",
        "namespace {",
        "",
    ]
    for record in records:
        language = record["id"]
        out.append(f"PackData {language}Texts() {{")
        out.append("    return PackData{")
        out.append(f"        .id = {cxx_string(language)},")
        rooms = [name for name, kind, _ in SCHEMA if kind == "room"]
        for name, kind, _ in SCHEMA:
            if kind != "room":
                out.append(f"        .{name} = {cxx_list(name, texts[language].rows)},")
            elif name == rooms[0]:
                out.append("        .roomLines = {")
                for room in rooms:
                    out.append(f"            {{{cxx_string(room)}, {cxx_list(room, texts[language].rows)}}},")
                out.append("        },")
        out.append("    };")
        out.append("}")
        out.append("")
    out.append(f"const std::array<LanguageRecord, {len(records)}> kRecords = {{{{")
    for record in records:
        out.append("    {")
        out.append(f"        .id = {cxx_string(record['id'])},")
        out.append(f"        .nativeName = {cxx_string(record['native name'])},")
        out.append(f"        .direction = {DIRECTIONS[record['direction']]},")
        out.append(f"        .menuCaptions = {CAPTION_SIDES[record['menu captions']]},")
        out.append(f"        .captionScale = {cxx_number(record['caption scale'])},")
        out.append(f"        .hintScale = {cxx_number(record['hint scale'])},")
        out.append(f"        .infoScale = {cxx_number(record['info scale'])},")
        out.append(f"        .storySize = {cxx_number(record['story size'])},")
        out.append(f"        .textFace = {cxx_string(record['text face'])},")
        out.append(f"        .storyFace = {cxx_string(record['story face'])},")
        out.append(f"        .texts = &{record['id']}Texts,")
        out.append("    },")
    out.append("}};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const LanguageRecord> languageRecords() {")
    out.append("    return kRecords;")
    out.append("}")
    out.append("")
    out.append("}  // namespace game")
    return "\n".join(out) + "\n"


def count_header(count):
    """The number of languages, for code that lays them out and must know it when it is built."""
    return "\n".join([
        "// Built from languages/languages.tsv by tools/languages/pack_tables.py: change that file.",
        "#pragma once",
        "#include <cstddef>",
        "",
        "namespace game {",
        "",
        "// How many records languages/languages.tsv holds, the length of languageRecords().",
        f"inline constexpr std::size_t kLanguageCount = {count};",
        "",
        "}  // namespace game",
    ]) + "\n"


def write_if_changed(path, text):
    """An unchanged table keeps its time stamp, so nothing that uses it is built again."""
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.is_file() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def build(languages_dir):
    """The C++ source, or the faults that stop it."""
    faults = Faults()
    records_path = languages_dir / "languages.tsv"
    records = read_records(records_path, faults)
    texts = {}
    texts_dir = languages_dir / "texts"
    for index, record in enumerate(records):
        path = texts_dir / f"{record['id']}.tsv"
        if not path.is_file():
            faults.add(records_path, record["line"], f"no data file {path}")
            continue
        texts[record["id"]] = Texts(path, faults, reference=index == 0)
    if records and records[0]["id"] in texts:
        reference = texts[records[0]["id"]]
        check_reference(faults, reference)
        for record in records[1:]:
            if record["id"] in texts:
                check_translation(faults, texts[record["id"]], reference)
    known = {f"{record['id']}.tsv" for record in records}
    if texts_dir.is_dir():
        for stray in sorted(texts_dir.glob("*.tsv")):
            if stray.name not in known:
                faults.add(stray, 1, f"no record in {records_path} names this language")
    if faults.lines:
        return None, faults.lines
    return cxx_source(records, texts), []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", type=pathlib.Path, required=True, help="the languages folder")
    parser.add_argument("--out", type=pathlib.Path, help="the C++ file to write; none: only check")
    parser.add_argument("--count-header", type=pathlib.Path, help="the C++ header of the number of languages")
    args = parser.parse_args()
    source, faults = build(args.languages)
    if faults:
        for line in faults:
            print(line, file=sys.stderr)
        return 1
    if args.out:
        write_if_changed(args.out, source)
    if args.count_header:
        records = read_records(args.languages / "languages.tsv", Faults())
        write_if_changed(args.count_header, count_header(len(records)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
