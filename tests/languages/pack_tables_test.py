#!/usr/bin/env python3
"""The build's checks of the language data files: each fault a translator can make stops the
build with the file and line of the fault; a well-made translation and the real files pass."""

import pathlib
import re
import shutil
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "tools" / "languages"))
import pack_tables  # noqa: E402

RECORD_HEADER = "\t".join(pack_tables.RECORD_COLUMNS)
ENGLISH_RECORD = "english\tEnglish\tltr\tleft\t1\t1\t1.2\t34\tBIMINR\tAriaScriptSSK"
TESTLAND_RECORD = "testland\tTestish\tltr\tleft\t1\t1\t1.2\t30\tBIMINR\tAriaScriptSSK"
ENGLISH = (SOURCE / "languages" / "texts" / "english.tsv").read_text(encoding="utf-8")


def well_made_translation():
    """The English texts dressed up as a complete translation: nothing empty, four captions."""
    lines = []
    for line in ENGLISH.split("\n"):
        fields = line.split("\t")
        if fields[0] == "oneWord":
            line = "oneWord\t\tGuess A Word"
        elif fields[0] == "objectNames":
            line = f"objectNames\t{fields[1]}\tThe {fields[1]}"
        lines.append(line)
    text = "\n".join(lines).rstrip("\n")
    return text + "\nbuttons\tStart\tGo\nbuttons\tContinue\tOn\nbuttons\tHelp\tAid\nbuttons\tOptions\tSet\n"


def replace_row(text, prefix, new_row):
    """The text with the first row that begins with prefix replaced (or dropped, for None)."""
    lines = text.split("\n")
    for i, line in enumerate(lines):
        if line.startswith(prefix):
            if new_row is None:
                del lines[i]
            else:
                lines[i] = new_row
            return "\n".join(lines)
    raise AssertionError(f"no row begins with {prefix!r}")


def with_text(prefix, change):
    """A spoiler that changes the text of the first row beginning with prefix."""

    def spoil(text):
        line = next(line for line in text.split("\n") if line.startswith(prefix))
        name, key, old = line.split("\t")
        return replace_row(text, prefix, f"{name}\t{key}\t{change(old)}")

    return spoil


def swap_rows(first, second):
    def spoil(text):
        lines = text.split("\n")
        a = next(i for i, line in enumerate(lines) if line.startswith(first))
        b = next(i for i, line in enumerate(lines) if line.startswith(second))
        lines[a], lines[b] = lines[b], lines[a]
        return "\n".join(lines)

    return spoil


def line_of(text, prefix):
    return next(i for i, line in enumerate(text.split("\n"), start=1) if line.startswith(prefix))


class Languages:
    """A languages folder of English and one translation, to spoil and build."""

    def __init__(self, folder, translation, records=None, english=ENGLISH):
        self.folder = pathlib.Path(folder)
        (self.folder / "texts").mkdir()
        rows = records or [ENGLISH_RECORD, TESTLAND_RECORD]
        (self.folder / "languages.tsv").write_text("\n".join(["# records", RECORD_HEADER] + rows) + "\n",
                                                   encoding="utf-8")
        (self.folder / "texts" / "english.tsv").write_text(english, encoding="utf-8")
        if translation is not None:
            (self.folder / "texts" / "testland.tsv").write_bytes(
                translation if isinstance(translation, bytes) else translation.encode("utf-8"))

    def faults(self):
        source, faults = pack_tables.build(self.folder)
        self.source = source
        return faults


class PackTables(unittest.TestCase):
    def build(self, translation, **kwargs):
        with tempfile.TemporaryDirectory() as folder:
            languages = Languages(folder, translation, **kwargs)
            faults = languages.faults()
            # Each fault names its file and line, relative to where the build runs.
            for fault in faults:
                self.assertRegex(fault, r"^[^:]+\.tsv:\d+: ")
            return [re.sub(r"^[^:]*/", "", fault) for fault in faults], languages.source

    def test_passes_a_well_made_translation(self):
        faults, source = self.build(well_made_translation())
        self.assertEqual(faults, [])
        self.assertIn('.id = "testland"', source)
        self.assertIn('{"Puzzle Solved ", " Of 5"}', source)
        self.assertIn('{AnyOf{"Left Clock", "Right Clock"}, "What Does These Colors Predict"}', source)

    def test_passes_the_real_data_files(self):
        source, faults = pack_tables.build(SOURCE / "languages")
        self.assertEqual(faults, [])
        self.assertIn("kRecords", source)

    def test_finds_each_kind_of_fault_at_its_line(self):
        good = well_made_translation()
        story = line_of(good, "story\t")
        cases = [
            ("an item name left empty", replace_row(good, "objectNames\tBucket\t", "objectNames\tBucket"),
             line_of(good, "objectNames\tBucket\t"), "empty text"),
            ("the caption left empty", replace_row(good, "oneWord", "oneWord"), line_of(good, "oneWord"),
             "empty text"),
            ("an object line left empty", replace_row(good, "langStudyScene\tDuct Tape", "langStudyScene\tDuct Tape\t"),
             line_of(good, "langStudyScene\tDuct Tape"), "empty text"),
            ("a key misspelt", with_key(good, "langKitchenScene\tSharp Knife", "Sharp knife"),
             line_of(good, "langKitchenScene\tSharp Knife"), 'extra key langKitchenScene "Sharp knife"'),
            ("a key translated", with_key(good, "helpMessages\tHelp Message 1", "Hilfe 1"),
             line_of(good, "helpMessages\tHelp Message 1"), 'missing key helpMessages "Help Message 1"'),
            ("two entries swapped",
             swap_rows("successMessages\tMystery Box Opened", "successMessages\tHouse Door Opened")(good),
             line_of(good, "successMessages\tMystery Box Opened"), "successMessages"),
            ("an entry missing", replace_row(good, "langBoatSideScene\tKey Inserted", None),
             line_of(good, "langBoatSideScene\tKey Inserted"), 'missing key langBoatSideScene "Key Inserted"'),
            ("an entry added",
             replace_row(good, "langScene2\tLocked Door",
                         good.split("\n")[line_of(good, "langScene2\tLocked Door") - 1] + "\nlangScene2\tExtra\tExtra"),
             line_of(good, "langScene2\tLocked Door") + 1, 'extra key langScene2 "Extra"'),
            ("the clocks split", with_key(good, "langHallScene\tLeft Clock|Right Clock", "Left Clock"),
             line_of(good, "langHallScene\tLeft Clock"), 'extra key langHallScene "Left Clock"'),
            # A row missing is reported at the next row, here after a blank line.
            ("a random text missing", replace_row(good, "errorMessagesForBoat\t3", None),
             line_of(good, "errorMessagesForBoat\t3") + 1, 'missing key errorMessagesForBoat "3"'),
            ("a random text doubled",
             replace_row(good, "objectsErrorMessages\t5",
                         good.split("\n")[line_of(good, "objectsErrorMessages\t5") - 1] +
                         "\nobjectsErrorMessages\t6\tAgain"),
             line_of(good, "objectsErrorMessages\t5") + 1, 'extra key objectsErrorMessages "6"'),
            ("a random text empty", replace_row(good, "errorMessagesForOneWord\t3", "errorMessagesForOneWord\t3\t"),
             line_of(good, "errorMessagesForOneWord\t3"), "empty text"),
            ("the story empty", replace_row(good, "story\t", "story\t\t"), story, "empty text"),
            ("a line break", with_text("story\t", lambda t: t + "\nMore")(good), story + 1, 'unknown list "More"'),
            ("a tab", with_text("langScene1\tNumber", lambda t: "\t" + t)(good), line_of(good, "langScene1\tNumber"),
             "a tab inside the text"),
            ("a zero-width space", with_text("successMessages\tBucket Into", lambda t: t[:3] + "\u200b" + t[3:])(good),
             line_of(good, "successMessages\tBucket Into"), "control or zero-width"),
            ("a byte-order mark", with_text("helpMessages\tHelp Message 6", lambda t: t + "\ufeff")(good),
             line_of(good, "helpMessages\tHelp Message 6"), "control or zero-width"),
            ("a trailing blank", with_text("langBedroomScene\tDrawer\t", lambda t: t + " ")(good),
             line_of(good, "langBedroomScene\tDrawer\t"), "begins or ends with a blank"),
            ("a leading blank", with_text("errorMessagesForScene2\t1", lambda t: " " + t)(good),
             line_of(good, "errorMessagesForScene2\t1"), "begins or ends with a blank"),
            ("the progress total lost", replace_row(good, "progress\t", "progress\tWord Solved\tPuzzle {n} Of"),
             line_of(good, "progress\t"), "the 5"),
            ("the progress prefix empty", replace_row(good, "progress\t", "progress\tWord Solved\t{n} Of 5"),
             line_of(good, "progress\t"), "words before"),
            ("the progress number lost", replace_row(good, "progress\t", "progress\tWord Solved\tPuzzle Of 5"),
             line_of(good, "progress\t"), "{n} once"),
            ("a caption missing", replace_row(good, "buttons\tOptions", None), line_of(good, "buttons\tOptions") - 1,
             'missing key buttons "Options"'),
            ("the captions reordered", swap_rows("buttons\tStart", "buttons\tContinue")(good),
             line_of(good, "buttons\tStart"), "buttons"),
            ("a caption empty", replace_row(good, "buttons\tHelp", "buttons\tHelp"), line_of(good, "buttons\tHelp"),
             "empty text"),
            ("an unknown list", good + "saveFailure\tTitle\tOops\n", good.count("\n") + 1,
             'unknown list "saveFailure"'),
            ("a story with a key", replace_row(good, "story\t", "story\tTale\tOnce"), story, "takes no key"),
        ]
        for name, translation, line, message in cases:
            with self.subTest(name):
                faults, _ = self.build(translation)
                self.assertTrue(any(f.startswith(f"testland.tsv:{line}: ") and message in f for f in faults),
                                faults)

    def test_finds_broken_utf8_at_its_line(self):
        good = well_made_translation().encode("utf-8")
        line = line_of(well_made_translation(), "langJungleScene\tBlue Gemstone")
        for name, spoil in (("a lone lead byte", b"\xc3"), ("an overlong form", b"\xc0\xaf")):
            with self.subTest(name):
                rows = good.split(b"\n")
                rows[line - 1] += spoil
                faults, _ = self.build(b"\n".join(rows))
                self.assertIn(f"testland.tsv:{line}: not well-formed UTF-8", faults)

    def test_gives_the_reference_language_no_captions(self):
        english = ENGLISH.rstrip("\n") + "\nbuttons\tStart\tStart\n"
        faults, _ = self.build(well_made_translation(), english=english)
        self.assertTrue(any(f.startswith("english.tsv:") and "no captions" in f for f in faults), faults)

    def test_finds_faulty_records(self):
        good = well_made_translation()
        cases = [
            ("a record without texts", [ENGLISH_RECORD, TESTLAND_RECORD, TESTLAND_RECORD.replace("testland", "nowhere")],
             "languages.tsv:5: no data file"),
            ("texts without a record", [ENGLISH_RECORD], "testland.tsv:1: no record"),
            ("an id twice", [ENGLISH_RECORD, TESTLAND_RECORD, TESTLAND_RECORD], 'languages.tsv:5: "testland" twice'),
            ("a direction misspelt", [ENGLISH_RECORD, TESTLAND_RECORD.replace("ltr", "up")], "languages.tsv:4: direction"),
            ("a caption side misspelt", [ENGLISH_RECORD, TESTLAND_RECORD.replace("left", "above")],
             "languages.tsv:4: menu captions"),
            ("a scale that is no number", [ENGLISH_RECORD, TESTLAND_RECORD.replace("1.2", "big")],
             "languages.tsv:4: info scale"),
            ("a column missing", [ENGLISH_RECORD, TESTLAND_RECORD.rsplit("\t", 1)[0]], "languages.tsv:4: 9 columns"),
            ("an id with capitals", [ENGLISH_RECORD, TESTLAND_RECORD.replace("testland", "Testland")],
             "languages.tsv:4: the id"),
        ]
        for name, records, fault in cases:
            with self.subTest(name):
                faults, _ = self.build(good, records=records)
                self.assertTrue(any(f.startswith(fault) for f in faults), faults)


def with_key(text, prefix, key):
    line = next(line for line in text.split("\n") if line.startswith(prefix))
    fields = line.split("\t")
    fields[1] = key
    return replace_row(text, prefix, "\t".join(fields))


if __name__ == "__main__":
    unittest.main()
