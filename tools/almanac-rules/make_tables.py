#!/usr/bin/env python3
"""Writes the almanac engine's rule tables (src/core/almanac/tables/) from the stored day
tables db/lumora.tsv.xz and db/lumora_extra.tsv.xz: 1901-01-01 to 2050-12-31, built from
lunar-javascript 1.7.7 with the mends of tools/almanac-data/mends.tsv applied.

Each table holds one field of a day's entry by the key it depends on; before writing, the
run checks over every stored day that the field is a function of that key, and fails
naming the first day that breaks it. Python 3 standard library only.

usage: make_tables.py [REPO_ROOT]
"""

import datetime
import lzma
import sys
from pathlib import Path

STEMS = "甲乙丙丁戊己庚辛壬癸"
BRANCHES = "子丑寅卯辰巳午未申酉戌亥"
CYCLE = [STEMS[i % 10] + BRANCHES[i % 12] for i in range(60)]
SOURCE = ("# Source: db/lumora.tsv.xz and db/lumora_extra.tsv.xz (lunar-javascript 1.7.7, MIT, "
          "with tools/almanac-data/mends.tsv),\n# every day 1901-01-01..2050-12-31; written by "
          "tools/almanac-rules/make_tables.py, which checks the key decides the values.\n")
# Julian day number of 0001-01-01 (proleptic Gregorian), to turn date ordinals into JDN.
JDN_OF_ORDINAL_1 = 1721426


def read_table(root, name):
    with lzma.open(root / "db" / f"{name}.tsv.xz", "rt", encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f]


class Keyed:
    """Values by key, refusing a key that meets two different values."""

    def __init__(self, what):
        self.what = what
        self.values = {}

    def add(self, key, value, day):
        seen = self.values.setdefault(key, (value, day))
        if seen[0] != value:
            sys.exit(f"{self.what}: {key} is {seen[0]!r} on {seen[1]} but {value!r} on {day}")

    def __getitem__(self, key):
        return self.values[key][0]

    def __len__(self):
        return len(self.values)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
    days = read_table(root, "lumora")
    extras = read_table(root, "lumora_extra")
    if len(days) != len(extras):
        sys.exit("lumora and lumora_extra hold different numbers of days")

    lists = Keyed("god and activity lists by month branch and day 干支")
    cycle = Keyed("纳音, 胎神 and 冲 by day 干支")
    stem_texts = Keyed("彭祖 and directions by day stem")
    branch_texts = Keyed("彭祖 by day branch")
    officers = Keyed("建除 by the day branch's distance from the month branch")
    duty_gods = Keyed("值神 by the day branch's distance from the month's 青龙 branch")
    mansions = Keyed("星宿 by the Julian day number modulo 28")

    for day, extra in zip(days, extras):
        gn, _nn, suici, tszf, wuhang, cong, pzbj, jsyq, yi, xsyq, ji = day
        if extra[0] != gn:
            sys.exit(f"lumora_extra has {extra[0]} where lumora has {gn}")
        _, month_gz, day_gz = (part[:2] for part in suici.split(" "))
        if extra[1] != day_gz:
            sys.exit(f"{gn}: lumora_extra's 干支 {extra[1]} is not {day_gz}")
        month_branch = BRANCHES.index(month_gz[1])
        stem, branch = STEMS.index(day_gz[0]), BRANCHES.index(day_gz[1])
        nayin, officer = wuhang.split(" ")
        pz_stem, pz_branch = pzbj.split(" ")
        lists.add((month_gz[1], day_gz), (jsyq, yi, xsyq, ji), gn)
        cycle.add(day_gz, (nayin, tszf, cong), gn)
        stem_texts.add(stem, (pz_stem, *extra[6:11]), gn)
        branch_texts.add(branch, pz_branch, gn)
        officers.add((branch - month_branch) % 12, officer.removesuffix("执位"), gn)
        duty_gods.add((branch - 2 * month_branch - 8) % 12, (extra[2], extra[3]), gn)
        jdn = datetime.date.fromisoformat(gn).toordinal() - 1 + JDN_OF_ORDINAL_1
        mansions.add(jdn % 28, (extra[4], extra[5]), gn)

    sizes = {lists: 720, cycle: 60, stem_texts: 10, branch_texts: 12, officers: 12, duty_gods: 12, mansions: 28}
    for table, size in sizes.items():
        if len(table) != size:
            sys.exit(f"{table.what}: {len(table)} keys, want {size}")

    out = root / "src" / "core" / "almanac" / "tables"
    out.mkdir(parents=True, exist_ok=True)

    def write(name, about, columns, rows):
        text = f"# {about}\n{SOURCE}" + "\t".join(columns) + "\n"
        text += "".join("\t".join(row) + "\n" for row in rows)
        (out / name).write_text(text, encoding="utf-8")
        print(f"wrote {out / name} ({len(rows)} rows)")

    write("day-lists.tsv", "吉神宜趋, 宜, 凶神宜忌 and 忌 by the month's branch (by 节) and the day's 干支.",
          ["month", "day", "jsyq", "yi", "xsyq", "ji"],
          [(b, gz, *lists[(b, gz)]) for b in BRANCHES for gz in CYCLE])
    write("day-cycle.tsv", "纳音, 胎神 (每日胎神占方) and 冲煞 by the day's 干支, 甲子 first.",
          ["day", "nayin", "tszf", "cong"],
          [(gz, *cycle[gz]) for gz in CYCLE])
    write("stems.tsv", "By the day's stem: 彭祖百忌 of the stem, then the directions of the gods of joy, fortune, "
          "wealth and the two nobles.",
          ["stem", "pzbj", "xishen", "fushen", "caishen", "yanggui", "yingui"],
          [(STEMS[s], *stem_texts[s]) for s in range(10)])
    write("branches.tsv", "By the day's branch: 彭祖百忌 of the branch.",
          ["branch", "pzbj"],
          [(BRANCHES[b], branch_texts[b]) for b in range(12)])
    write("officers.tsv", "The twelve day officers (建除), 建 on the day whose branch is the month's, "
          "then one a day in this order.",
          ["officer"],
          [(officers[i],) for i in range(12)])
    write("duty-gods.tsv", "The twelve duty gods (值神) and their path, 青龙 first: 青龙 falls on the day branch "
          "8 + twice the month's (子 0 … 亥 11), modulo 12 (子 in 寅 and 申 months), the others one a day after it.",
          ["god", "path"],
          [duty_gods[i] for i in range(12)])
    write("mansions.tsv", "The 28 lunar mansions (星宿) and their luck; row k falls on the days whose Julian "
          "day number is k modulo 28.",
          ["mansion", "luck"],
          [mansions[i] for i in range(28)])


if __name__ == "__main__":
    main()
