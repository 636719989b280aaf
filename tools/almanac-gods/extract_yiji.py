#!/usr/bin/env python3
"""Writes src/core/almanac/tables/god-yiji.tsv: the 宜 and 忌 lists of each god in 协纪辨方书 卷十 (宜忌),
cut into the activities of tables/yiji-words.tsv.

Usage: extract_yiji.py KR3g0051_010.txt > src/core/almanac/tables/god-yiji.tsv
(the chapter's text from github.com/kanripo/KR3g0051, e.g. `git show HEAD:KR3g0051_010.txt`).

Each entry of the chapter starts with its gods' names on a line of their own ("月建(小時/)　(土府/)": a
name in brackets is another god on the same day); its clauses follow, indented. Taken: a clause's list after
宜 or 忌 up to the first word that is no activity, "X又宜/忌 …" for the entry's god X, "又為X宜/忌 …" for the
bracketed god X, and "忌同X" (the 忌 of god X). Left out: the clauses that depend on other gods of the day
(與…併宜, …併猶忌, 止不忌 …), on the solar terms (霜降後立春前宜畋獵) or on the year.
"""
import re
import sys
from pathlib import Path

TABLES = Path(__file__).resolve().parents[2] / "src/core/almanac/tables"
# Traditional characters of the gods' names, to the simplified spelling of tables/gods.tsv.
SIMPLE = str.maketrans(
    "徳隂陽倉願時將寶醫龍鳴對歸徃復離專觸刼災虛厭遊禍賊擊廢窮鳥風陳無長㑹後續聖䕶護閉開滿執臨驛馬匱氣義",
    "德阴阳仓愿时将宝医龙鸣对归往复离专触劫灾虚厌游祸贼击废穷鸟风陈无长会后续圣护护闭开满执临驿马匮气义")


def words():
    rows = [line.rstrip("\n").split("\t") for line in open(TABLES / "yiji-words.tsv", encoding="utf-8")]
    return sorted((r[0] for r in rows[1:] if not r[0].startswith("#") and r[0] != "book"), key=len, reverse=True)


def run_of_words(text, pos, vocabulary):
    """The activities from pos on, and where they stop."""
    found = []
    while pos < len(text):
        if text[pos] == "(":
            pos = text.index(")", pos) + 1
            continue
        word = next((w for w in vocabulary if text.startswith(w, pos)), None)
        if word is None:
            break
        found.append(word)
        pos += len(word)
    return found, pos


def entries(lines):
    text = []
    for line in lines:
        if line.startswith("#"):
            continue
        stripped = re.sub(r"<pb[^>]*>", "", line.rstrip("\n")).replace("¶", "")
        if stripped == "" and "<pb" in line:
            continue
        text.append(stripped)
    start = next(i for i, l in enumerate(text) if l.startswith("天德　月德"))
    end = next(i for i, l in enumerate(text) if l.startswith("宜忌等第表"))
    current = None
    clause = None
    for line in text[start:end]:
        if line.strip() == "":
            clause = None
        elif not line.startswith("　"):
            current = (line, [])
            yield current  # filled in as the lines go on: list() the entries before reading them
            clause = None
        elif clause is None:
            clause = [line.lstrip("　")]
            current[1].append(clause)
        else:
            clause.append(line.lstrip("　"))


def names(head):
    main = [n for n in re.sub(r"\([^)]*\)", "", head).split("　") if n]
    aliases = re.findall(r"\(([^/)]+)/?\)", head)
    return [n.translate(SIMPLE) for n in main], [a.translate(SIMPLE) for a in aliases]


def main():
    vocabulary = words()
    lists = {}  # god -> {"宜": [...], "忌": [...]}
    sources = {}

    def add(god, kind, found, head):
        entry = lists.setdefault(god, {"宜": [], "忌": []})
        entry[kind] += [w for w in found if w not in entry[kind]]
        sources.setdefault(god, head)

    for head, clauses in list(entries(open(sys.argv[1], encoding="utf-8"))):
        main_names, aliases = names(head)
        label = "、".join(main_names)
        for clause in ("".join(c) for c in clauses):
            same = re.match(r"忌同(..)", clause)
            if same:
                for god in main_names:
                    add(god, "忌", lists[same.group(1).translate(SIMPLE)]["忌"], label)
            elif clause[0] in "宜忌":
                pos = 0
                while pos < len(clause) and clause[pos] in "宜忌":
                    kind = clause[pos]
                    found, pos = run_of_words(clause, pos + 1, vocabulary)
                    for god in main_names:
                        add(god, kind, found, label)
            for alias, kind, start in ((m.group(1), m.group(2), m.end()) for m in re.finditer(r"又為(..)(宜|忌)", clause)):
                add(alias.translate(SIMPLE), kind, run_of_words(clause, start, vocabulary)[0], label)
            for god, kind, start in ((m.group(1), m.group(2), m.end()) for m in re.finditer(r"(..)又(宜|忌)", clause)):
                god = god.translate(SIMPLE)
                if god in main_names or god in aliases:
                    add(god, kind, run_of_words(clause, start, vocabulary)[0], label)

    print("# The 宜 and 忌 of each god in 协纪辨方书 卷十 (宜忌), the book's own activities (tables/yiji-words.tsv")
    print("# gives the almanac's words for them). Quoted from Kanripo KR3g0051 (CC BY-SA 4.0; the work is public")
    print("# domain), written by tools/almanac-gods/extract_yiji.py; see there for the clauses left out.")
    print("# 建日 … 闭日 are the 建除 officers' days; source: the entry of 卷十 that gives the lists.")
    print("god\tyi\tji\tsource")
    for god, entry in lists.items():
        if entry["宜"] or entry["忌"]:
            print("\t".join([god, " ".join(entry["宜"]) or "-", " ".join(entry["忌"]) or "-", "卷十 宜忌·" + sources[god]]))


if __name__ == "__main__":
    main()
