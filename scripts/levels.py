#!/usr/bin/env python3
"""Writes the level tables of the game's data files from one curve.

    scripts/levels.py          rewrite the tables in content/Files/*.csv
    scripts/levels.py --print [BOT.jsonl ...]
                               print the curve by bands instead, with the share of the clock left on won
                               levels in the given `quorrel-drive bot` runs

It rewrites four sections of content/Files/metaData.csv and leaves the rest of the file alone:
"[LEVEL DATA]" (every level's game type and bonus flag), "[ZANDRILL DATA]" (kinds, clock, theme, spread and hard
flag of each level), "[DAILYCHALLENGE DATA]" (the clock of each daily puzzle) and "[QUORREL PROPS UNLOCK]" (the
won levels each pack of toys waits for). content/Files/AppleReviewMetaData.csv, the gentler variant, gets the same
rows with every clock GENTLER times longer.

The curve:
- kinds rise from 4 at level 2 to 45 at level 200 (level 1 is the tutorial's 3), along KINDS_POWER;
- the levels go in rounds of five: an easy one, three that climb, and a hard one (from level 10 on);
- every tenth level, on an easy round's start, is themed (a themed pack, each in turn), with at most the kinds
  its pack holds;
- a level's clock is what a steady player needs for its kinds (the bot's measured pace, PACE) divided by the share
  of the clock such a player should use: about half on early levels, a little more later, and 82 % to 83 % on
  hard ones (LEFT).

Measured with `quorrel-drive --seed N bot --levels 200`, whose lines give each level's clock and the seconds left.
Re-tune PACE from those lines when the bot or the ball changes, and LEFT to make the game harder or gentler.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
FILES = os.path.join(ROOT, "content", "Files")
CONFIG = os.path.join(ROOT, "content", "Assets", "ZandrillGameConfigs.json")

LEVELS = 200
KINDS_FIRST, KINDS_LAST, KINDS_POWER = 3, 45, 0.6
FIRST_HARD = 9  # the row of the first hard level (level 10); then every fifth
# Seconds a player at the bot's pace (about a toy a second, turning the ball to find the rest) needs for a level
# of k kinds: PACE[0] + PACE[1] * k + PACE[2] * k * k. The square grows as the ball fills and the last toys of a
# kind take longer to find.
PACE = (0.7, 2.62, 0.0131)
# Share of the clock left to such a player: (at level 2, at level 200) for each sort of level.
LEFT = {"normal": (0.50, 0.38), "easy": (0.56, 0.44), "hard": (0.18, 0.17)}
TUTORIAL_CLOCK = 120
GENTLER = 1.2
# Won levels each pack after the first waits for, from the level the one before joined at (pack 2 first).
PACK_WAITS = [11, 12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 14, 14]
# The daily puzzles keep their kinds, spread and hard flag; their clocks follow the same pace.
DAILY = [(12, 0.5, 0), (14, 0.45, 0), (16, 0.4, 0), (13, 0.47, 0), (18, 0.35, 0), (15, 0.42, 0), (20, 0.3, 1),
         (12, 0.5, 0), (14, 0.45, 0), (17, 0.38, 0), (15, 0.42, 0), (19, 0.32, 0), (16, 0.4, 0), (22, 0.25, 1),
         (13, 0.47, 0), (15, 0.42, 0), (18, 0.35, 0), (14, 0.45, 0), (20, 0.3, 1), (16, 0.4, 0), (21, 0.28, 1),
         (12, 0.5, 0), (15, 0.42, 0), (17, 0.38, 0), (14, 0.45, 0), (19, 0.32, 0), (16, 0.4, 0), (22, 0.25, 1),
         (13, 0.47, 0), (18, 0.35, 0), (20, 0.3, 1)]
DAILY_LEFT = {0: 0.45, 1: 0.2}


def config():
    with open(CONFIG, encoding="utf-8") as f:
        return json.load(f)


def theme_sizes(cfg):
    """Kinds in each themed pack, by PropType (1 = entry 0)."""
    return {i + 1: len({p["resourceFilePath"] for p in pack["SpecialProps"]})
            for i, pack in enumerate(cfg["SpecialPropsPacksData"])}


def pool_at(cfg, row):
    """Kinds the ordinary pool holds when the level of `row` is first played (no bonus rows, so row = level
    index), not counting the hidden pack, which joins only at the next pack or start after its level."""
    packs = cfg["PropsPacksData"]
    kinds = len(packs[0]["PropsPrefabs"])
    joined = 0
    for k, wait in enumerate(PACK_WAITS, start=1):
        joined += wait
        if joined > row or k >= len(packs):
            break
        kinds += len(packs[k]["PropsPrefabs"])
    return kinds


def sort_of(row):
    if row == 0:
        return "tutorial"
    if row >= FIRST_HARD and (row - FIRST_HARD) % 5 == 0:
        return "hard"
    if row > FIRST_HARD and (row - FIRST_HARD) % 5 == 1:
        return "easy"
    return "normal"


def base_kinds(row):
    if row <= 4:
        return 3 + row
    return max(7, round(KINDS_FIRST + (KINDS_LAST - KINDS_FIRST) * (row / (LEVELS - 1)) ** KINDS_POWER))


def left_share(sort, row):
    start, end = LEFT[sort]
    return start + (end - start) * (row - 1) / (LEVELS - 2)


def clock(kinds, left, shortest):
    return max(shortest, round((PACE[0] + PACE[1] * kinds + PACE[2] * kinds * kinds) / (1 - left)))


def levels(cfg):
    sizes = theme_sizes(cfg)
    shortest = int(cfg["LevelTimeRange"]["MinValue"])  # the difficulty never sets a shorter clock
    rows = []
    themed = 0
    for row in range(LEVELS):
        sort = sort_of(row)
        if sort == "tutorial":
            rows.append(dict(row=0, kinds=3, clock=TUTORIAL_CLOCK, theme=0, proximity=0.5, hard=0, sort=sort))
            continue
        kinds = base_kinds(row) + {"easy": -2, "normal": 0, "hard": 2}[sort]
        if sort == "normal" and row > FIRST_HARD:
            kinds += (row - FIRST_HARD) % 5 - 2  # the three climbing levels: -0, +1, +2 from the base
        proximity = 0.5 - 0.3 * math.sqrt(row / (LEVELS - 1))
        proximity += {"easy": 0.1, "normal": 0.0, "hard": -0.05}[sort]
        theme = 0
        if sort == "easy" and (row - FIRST_HARD - 1) % 10 == 5:
            theme = themed % len(sizes) + 1
            themed += 1
            kinds = min(kinds, sizes[theme] - 1)
        kinds = min(kinds, KINDS_LAST, pool_at(cfg, row))
        left = left_share(sort, row)
        rows.append(dict(row=row, kinds=kinds, clock=clock(kinds, left, shortest), theme=theme,
                         proximity=round(max(0.2, min(0.9, proximity)), 2), hard=int(sort == "hard"), sort=sort))
    return rows


def dailies(cfg):
    shortest = int(cfg["LevelTimeRange"]["MinValue"])
    return [dict(row=i, kinds=k, clock=clock(k, DAILY_LEFT[hard], shortest), proximity=p, hard=hard)
            for i, (k, p, hard) in enumerate(DAILY)]


def sections(rows, days, factor):
    def time(t):
        return round(t * factor)
    out = {}
    out["[LEVEL DATA]"] = ["LevelId,GameType,IsVIP"] + [f"{r['row']},Zandrill,0" for r in rows]
    out["[ZANDRILL DATA]"] = ["LevelId,LevelTime,ObjectsCount,PropType,Proximity,IsHardLevel"] + [
        f"{r['row']},{time(r['clock']) if r['row'] else r['clock']},{r['kinds']},{r['theme']},{r['proximity']:g},"
        f"{r['hard']}" for r in rows]
    out["[DAILYCHALLENGE DATA]"] = ["LevelId,LevelTime,ObjectsCount,PropType,Proximity,IsHardLevel"] + [
        f"{d['row']},{time(d['clock'])},{d['kinds']},0,{d['proximity']:g},{d['hard']}" for d in days]
    out["[QUORREL PROPS UNLOCK]"] = ["Pack,LevelsToUnlock", "1,0"] + [
        f"{n},{wait}" for n, wait in enumerate(PACK_WAITS, start=2)]
    return out


def rewrite(path, new):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().splitlines()
    out, i = [], 0
    while i < len(lines):
        tag = lines[i].split(",")[0]
        out.append(lines[i])
        i += 1
        if tag not in new:
            continue
        while i < len(lines) and lines[i].split(",")[0] != "[END]":
            i += 1
        out.extend(new[tag])
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("\n".join(out) + "\n")


def measured(files):
    """Share of the clock left on won levels, by row, from the lines of `quorrel-drive bot` runs."""
    left = {}
    for name in files:
        with open(name, encoding="utf-8") as f:
            for line in f:
                level = json.loads(line)
                if level.get("result") == "won" and "row" in level:
                    left.setdefault(level["row"], []).append(level["left"] / level["clock"])
    return left


def report(rows, left):
    print("levels    kinds  clock s  hard  themed" + ("  left: normal  hard" if left else ""))
    for start in range(0, LEVELS, 20):
        band = [r for r in rows[start:start + 20] if r["row"] > 0]
        kinds = [r["kinds"] for r in band]
        clocks = [r["clock"] for r in band]
        line = (f"{start + 1:3}-{start + 20:<3}  {min(kinds):2}-{max(kinds):<2}  {min(clocks):3}-{max(clocks):<3}"
                f"  {sum(r['hard'] for r in band):4}  {sum(1 for r in band if r['theme']):6}")
        if left:
            def mean(sort):
                shares = [x for r in band if r["sort"] == sort and not r["theme"] for x in left.get(r["row"], [])]
                return f"{100 * sum(shares) / len(shares):3.0f} %" if shares else "    -"
            line += f"        {mean('normal')}  {mean('hard')}"
        print(line)


def main():
    cfg = config()
    if len(PACK_WAITS) != len(cfg["PropsPacksData"]) - 1:
        sys.exit(f"{len(PACK_WAITS)} pack waits for {len(cfg['PropsPacksData']) - 1} packs after the first")
    rows, days = levels(cfg), dailies(cfg)
    if "--print" in sys.argv:
        report(rows, measured(sys.argv[sys.argv.index("--print") + 1:]))
        return
    rewrite(os.path.join(FILES, "metaData.csv"), sections(rows, days, 1))
    rewrite(os.path.join(FILES, "AppleReviewMetaData.csv"), sections(rows, days, GENTLER))


if __name__ == "__main__":
    main()
