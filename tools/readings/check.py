#!/usr/bin/env python3
"""Checks the reading tables in db/readings/ (star signs, blood types, dream book).

Usage: tools/readings/check.py [FOLDER]    (FOLDER defaults to db/readings of this tree)

Prints one line per file with its row count, then every problem found, and exits with 1
when there is any. Python 3 standard library only.
"""

import datetime
import difflib
import re
import sys
from itertools import combinations_with_replacement
from pathlib import Path

SIGNS = ["白羊", "金牛", "双子", "巨蟹", "狮子", "处女",
         "天秤", "天蝎", "射手", "摩羯", "水瓶", "双鱼"]
ELEMENTS = ["火", "土", "风", "水"]          # the elements run in this cycle from 白羊
QUALITIES = ["基本", "固定", "变动"]         # and the qualities in this one
BLOOD_TYPES = ["A", "B", "O", "AB"]

# Sentence ends of the readings, and ASCII marks that have no place in Chinese text.
SENTENCE_END = re.compile(r"[。！？]")
ASCII_MARKS = re.compile(r"[,.;:!?()\"']")
# Two readings at least this alike (difflib's ratio, names masked) count as one mould.
SIMILAR = 0.6
# More dream readings than this opening with the same characters (names masked) make a
# template, as do two sharing a sentence once the names are masked.
SAME_OPENING = 12
OPENING = 6
# Dream readings are kind: none foretells the dreamer's or their kin's death or illness.
# An old book that does is quoted as what it says and read mildly, in other words.
UNKIND = re.compile(r"(你|您|家人|亲人|家里人|孩子|父母)[^。！？]{0,4}(会|将|要|必)[^。！？]{0,3}"
                    r"(死|去世|丧命|身亡|生病|病倒|患病|得病|重病|出事)|血光之灾|短命|绝症|大限")


class Checker:
    def __init__(self):
        self.problems = []

    def fail(self, where, what):
        self.problems.append(f"{where}: {what}")

    def read(self, path, columns):
        """The data rows of a table as lists of fields, with their line numbers, and
        the header's comment lines. Checks the file's form on the way."""
        name = path.name
        try:
            raw = path.read_bytes()
        except OSError as error:
            self.fail(name, f"cannot read ({error.strerror})")
            return [], []
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError as error:
            self.fail(name, f"not UTF-8 at byte {error.start}")
            return [], []
        if text.startswith("\ufeff"):
            self.fail(name, "starts with a byte-order mark")
        if "\r" in text:
            self.fail(name, "has CR characters; lines must end with LF only")
        if not text.endswith("\n"):
            self.fail(name, "does not end with a line end")
        header, rows = [], []
        in_header = True
        for number, line in enumerate(text.split("\n")[:-1], start=1):
            where = f"{name}:{number}"
            if line.startswith("#"):
                if not in_header:
                    self.fail(where, "comment line after the data rows began")
                header.append(line)
                continue
            in_header = False
            if not line.strip():
                self.fail(where, "empty line")
                continue
            fields = line.split("\t")
            if len(fields) != columns:
                self.fail(where, f"{len(fields)} fields, expected {columns}")
                continue
            for index, field in enumerate(fields, start=1):
                if not field:
                    self.fail(where, f"field {index} is empty")
                elif field != field.strip():
                    self.fail(where, f"field {index} has leading or trailing spaces")
            rows.append((number, fields))
        if not header:
            self.fail(name, "no header block of `#` lines")
        return header, rows

    def check_text(self, where, text, fewest, most):
        """A reading: plain Chinese punctuation and a number of sentences in range."""
        if ASCII_MARKS.search(text):
            self.fail(where, f"ASCII punctuation in the text: {ASCII_MARKS.search(text).group()!r}")
        if not SENTENCE_END.search(text[-1:]):
            self.fail(where, "the text does not end with 。！ or ？")
        sentences = len(SENTENCE_END.findall(text))
        if not fewest <= sentences <= most:
            self.fail(where, f"{sentences} sentences, expected {fewest} to {most}")

    def check_unique_texts(self, name, texts):
        """No two readings alike: none the same, none the same once the names it is about
        are masked (a template with the name swapped in), no two more than 60 % alike by
        difflib's measure, and no sentence used twice in one file. texts holds (where,
        text, names) triples."""
        seen, masked_seen, sentences = {}, {}, {}
        masked_texts = []
        for where, text, names in texts:
            if text in seen:
                self.fail(where, f"same reading as {seen[text]}")
            seen.setdefault(text, where)
            masked = text
            for word in sorted(names, key=len, reverse=True):
                masked = masked.replace(word, "〇")
            first = masked_seen.setdefault(masked, (where, text))
            if first[1] != text:
                self.fail(where, f"same as {first[0]} but for the names")
            masked_texts.append((where, masked))
            for sentence in SENTENCE_END.split(text):
                if len(sentence) < 8:
                    continue
                if sentence in sentences and sentences[sentence] != where:
                    self.fail(where, f"sentence also in {sentences[sentence]}: {sentence}")
                sentences.setdefault(sentence, where)
        for index, (where, text) in enumerate(masked_texts):
            for other_where, other in masked_texts[index + 1:]:
                matcher = difflib.SequenceMatcher(None, text, other, autojunk=False)
                if matcher.real_quick_ratio() < SIMILAR or matcher.quick_ratio() < SIMILAR:
                    continue
                if matcher.ratio() >= SIMILAR:
                    self.fail(other_where, f"{matcher.ratio():.0%} alike with {where}")

    # star-signs.tsv ------------------------------------------------------------------

    def star_signs(self, folder):
        path = folder / "star-signs.tsv"
        _, rows = self.read(path, 6)
        days = []
        for index, (number, (no, sign, element, quality, start, end)) in enumerate(rows):
            where = f"{path.name}:{number}"
            if index >= len(SIGNS):
                self.fail(where, "more than twelve signs")
                continue
            if no != str(index + 1):
                self.fail(where, f"number {no}, expected {index + 1}")
            if sign != SIGNS[index]:
                self.fail(where, f"sign {sign}, expected {SIGNS[index]}")
            if element != ELEMENTS[index % 4]:
                self.fail(where, f"element {element}, expected {ELEMENTS[index % 4]}")
            if quality != QUALITIES[index % 3]:
                self.fail(where, f"quality {quality}, expected {QUALITIES[index % 3]}")
            span = []
            for value in (start, end):
                try:
                    if not re.fullmatch(r"\d\d-\d\d", value):
                        raise ValueError
                    span.append(datetime.date(2001, int(value[:2]), int(value[3:])))
                except ValueError:
                    self.fail(where, f"{value} is not a day as MM-DD")
            if len(span) == 2:
                days.append((where, *span))
        if len(rows) < len(SIGNS):
            self.fail(path.name, f"{len(rows)} signs, expected {len(SIGNS)}")
        # Each sign starts the day after the one before it ends, round the year.
        if len(days) == len(SIGNS):
            for (where, start, _), (_, _, before_end) in zip(days, days[-1:] + days[:-1]):
                if (before_end + datetime.timedelta(days=1)).replace(year=2001) != start:
                    self.fail(where, "does not start the day after the sign before ends")
        return len(rows)

    # star-sign-pairs.tsv -------------------------------------------------------------

    # pairs, shared by the two pairing tables ---------------------------------------------

    def pair_row(self, where, a, b, verdict, names, kind, seen):
        """The pair's indexes in `names`, in order, noted in `seen`; None for an unknown name."""
        if a not in names or b not in names:
            self.fail(where, f"unknown {kind} in {a} {b}")
            return None
        pair = (names.index(a), names.index(b))
        if pair[0] > pair[1]:
            self.fail(where, f"{a} comes after {b}; write the pair the other way round")
            pair = pair[::-1]
        if pair in seen:
            self.fail(where, f"pair {a} {b} again (first at {seen[pair]})")
        seen.setdefault(pair, where)
        if verdict not in {"1", "2", "3", "4", "5"}:
            self.fail(where, f"verdict {verdict} is not 1 to 5")
        return pair

    def star_sign_pairs(self, folder):
        path = folder / "star-sign-pairs.tsv"
        _, rows = self.read(path, 5)
        expected = list(combinations_with_replacement(range(len(SIGNS)), 2))
        seen, texts = {}, []
        for number, (a, b, verdict, elements, reading) in rows:
            where = f"{path.name}:{number}"
            pair = self.pair_row(where, a, b, verdict, SIGNS, "sign", seen)
            if pair is None:
                continue
            ea, eb = (ELEMENTS[i % 4] for i in pair)
            qa, qb = (QUALITIES[i % 3] for i in pair)
            if not elements.startswith(f"{ea}与{eb}："):
                self.fail(where, f"elements do not start with {ea}与{eb}：")
            if not elements.endswith(f"（{qa}·{qb}）"):
                self.fail(where, f"elements do not end with （{qa}·{qb}）")
            if ASCII_MARKS.search(elements):
                self.fail(where, "ASCII punctuation in the elements")
            self.check_text(where, reading, 3, 5)
            texts.append((where, reading, SIGNS))
        missing = [f"{SIGNS[a]}{SIGNS[b]}" for a, b in expected if (a, b) not in seen]
        if missing:
            self.fail(path.name, f"{len(missing)} pairs missing: {' '.join(missing)}")
        order = [pair for pair in seen]
        if not missing and order != expected:
            self.fail(path.name, "pairs are not in zodiac order")
        self.check_unique_texts(path.name, texts)
        return len(rows)

    # blood-types.tsv -----------------------------------------------------------------

    def blood_types(self, folder):
        path = folder / "blood-types.tsv"
        header, rows = self.read(path, 4)
        if not any("scientific basis" in line for line in header):
            self.fail(path.name, "the header does not say the pairing has no scientific basis")
        expected = list(combinations_with_replacement(range(len(BLOOD_TYPES)), 2))
        seen, texts = {}, []
        for number, (a, b, verdict, reading) in rows:
            where = f"{path.name}:{number}"
            if self.pair_row(where, a, b, verdict, BLOOD_TYPES, "blood type", seen) is None:
                continue
            self.check_text(where, reading, 3, 5)
            texts.append((where, reading, BLOOD_TYPES + ["A型", "B型", "O型", "AB型"]))
        missing = [f"{BLOOD_TYPES[a]}-{BLOOD_TYPES[b]}" for a, b in expected if (a, b) not in seen]
        if missing:
            self.fail(path.name, f"{len(missing)} pairs missing: {' '.join(missing)}")
        self.check_unique_texts(path.name, texts)
        return len(rows)

    # dreams.tsv ----------------------------------------------------------------------

    def dreams(self, folder):
        path = folder / "dreams.tsv"
        header, rows = self.read(path, 6)
        declared = [line.split(":", 1)[1].split() for line in header
                    if line.startswith("# categories:")]
        if len(declared) != 1:
            self.fail(path.name, "the header must declare the categories once, "
                                 "as `# categories: …`")
        categories = declared[0] if declared else []
        if len(set(categories)) != len(categories):
            self.fail(path.name, "a category is declared twice")
        headwords, keywords, texts = {}, {}, []
        last_id, counts = 0, dict.fromkeys(categories, 0)
        for number, (entry_id, category, headword, words, reading, source) in rows:
            where = f"{path.name}:{number}"
            if not entry_id.isdigit() or int(entry_id) <= last_id:
                self.fail(where, f"id {entry_id} is not a number above the one before")
            else:
                last_id = int(entry_id)
            if category in counts:
                counts[category] += 1
            else:
                self.fail(where, f"category {category} is not declared")
            if headword.startswith("梦见") or re.search(r"[A-Za-z0-9,，、\s]", headword):
                self.fail(where, f"headword {headword} is not a bare word")
            if headword in headwords:
                self.fail(where, f"headword {headword} again (first at {headwords[headword]})")
            headwords.setdefault(headword, where)
            items = words.split(",")
            for word in items:
                if not word:
                    self.fail(where, "an empty keyword")
                elif re.search(r"[A-Za-z0-9\s，、]", word):
                    self.fail(where, f"keyword {word!r} holds letters, digits, spaces "
                                     "or Chinese commas")
                elif word == headword:
                    self.fail(where, f"keyword {word} repeats the headword")
                elif word in keywords and keywords[word] != where:
                    self.fail(where, f"keyword {word} also given at {keywords[word]}")
                elif word in keywords:
                    self.fail(where, f"keyword {word} twice")
                keywords.setdefault(word, where)
            self.check_text(where, reading, 2, 4)
            texts.append((where, reading, [headword] + [word for word in items if word]))
            if source != "本项目" and len(source) < 4:
                self.fail(where, f"source {source} is neither 本项目 nor a citation")
        for word, where in keywords.items():
            if word in headwords:
                self.fail(where, f"keyword {word} is the headword at {headwords[word]}")
        for category, count in counts.items():
            if count == 0:
                self.fail(path.name, f"no entry of the declared category {category}")
        self.check_unique_texts(path.name, texts)
        self.check_dream_readings(texts)
        return len(rows), counts, len(keywords)

    def check_dream_readings(self, texts):
        """Each dream reading about its own dream (a character of its headword or a keyword
        in it), kind, and no template: no opening shared by many, no sentence shared by two
        once each one's names are masked."""
        openings, sentences = {}, {}
        for where, text, names in texts:
            if not any(c in text for name in names for c in name):
                self.fail(where, "the reading names nothing of its headword or keywords")
            unkind = UNKIND.search(text)
            if unkind:
                self.fail(where, f"the reading foretells death or illness: {unkind.group()}")
            masked = text
            for word in sorted(names, key=len, reverse=True):
                masked = masked.replace(word, "〇")
            openings.setdefault(masked[:OPENING], []).append(where)
            for sentence in SENTENCE_END.split(masked):
                if len(sentence) < 8:
                    continue
                first = sentences.setdefault(sentence, where)
                if first != where:
                    self.fail(where, f"a sentence like one at {first} but for the names: {sentence}")
        for opening, wheres in openings.items():
            if len(wheres) > SAME_OPENING:
                self.fail(wheres[-1], f"{len(wheres)} readings open with {opening} "
                                      f"(names masked); at most {SAME_OPENING}")


def main(argv):
    if len(argv) > 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder = Path(argv[1]) if len(argv) == 2 else \
        Path(__file__).resolve().parents[2] / "db" / "readings"
    checker = Checker()
    print(f"star-signs.tsv       {checker.star_signs(folder)} signs")
    print(f"star-sign-pairs.tsv  {checker.star_sign_pairs(folder)} pairs")
    print(f"blood-types.tsv      {checker.blood_types(folder)} pairs")
    rows, counts, keywords = checker.dreams(folder)
    print(f"dreams.tsv           {rows} entries, {keywords} keywords")
    print("                     " + " ".join(f"{c} {n}" for c, n in counts.items()))
    for problem in checker.problems:
        print(problem)
    print(f"{len(checker.problems)} problems" if checker.problems else "all good")
    return 1 if checker.problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
