#!/usr/bin/env python3
"""Plays the 22 days of Bunny Garden Defence from a fresh save through the play-test driver.

    tools/playthrough/playthrough.py [DRIVER] [--never-buy] [--retries N] [--seed N] [--days N]
                                     [--out DIR] [--shot FRAME] [--level FILE]

DRIVER defaults to build/release/bunny-garden-playtest. Each day is one driver run on one saves
folder kept under --out: the shop (from day 1 on), buying in a fixed order of priority as far as
the coins go (nothing with --never-buy), Next, then the day, played as a steady player would:
fire held, the bunny sweeping the lanes, the special guns in turn, the partners called as they
come ready, and the win's Next pressed. A lost day is tried again with another seed, up to
--retries more times. One line a day is printed: result, frames from the day's start to its last
sound (about the win), coins before and after, the harvest against a flawless one, what was
bought and the run's peak memory. --shot FRAME writes DIR/dayN.png, FRAME frames into each day's
play; --level FILE plays that scene as "level0" (wave lists tuned without a rebuild). Standard
error of each run is kept in DIR.
"""
import argparse
import ast
import json
import os
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parents[2]
DAYS = 22

# Shop buttons, stage pixels: plots and guns in rows of five, then the wall and the partners.
def button(kind, i):
    if kind == "gardens":
        return 290 + 113 * i, 140
    if kind == "guns":
        return 290 + 113 * i, 246
    if kind == "walls":
        return 290, 352
    return 403 + 113 * i, 352  # partners

# The order in which the steady player buys: income first, then defence, then the rest.
PRIORITY = ([("gardens", i) for i in (2, 1, 3, 0, 4)] + [("walls", 0), ("guns", 0)] +
            [("partners", i) for i in range(4)] + [("guns", i) for i in range(1, 5)])
# What each shop unlock grants once its day is won: (list, index) raised from 0 to 1.
GRANTS = {"x2": ("gardens", 1), "uzi": ("guns", 1), "walls": ("walls", 0), "x3": ("gardens", 3),
          "shotgun": ("guns", 2), "x4": ("gardens", 0), "cannon": ("guns", 3), "x5": ("gardens", 4),
          "bfg": ("guns", 4)}
MAX_LEVEL = 6
SHOP_SOUNDS = {"gem", "button_down", "button_over", "score_end"}


def config():
    """Prices, end-of-day unlocks, plot profits and the start record of the game's configuration."""
    root = ET.parse(ROOT / "config" / "gameConfig.xml").getroot()
    raw = lambda name: next(e.get(name) for e in root.iter() if e.get(name))
    attr = lambda name: ast.literal_eval(raw(name))
    rows = lambda flat, width: [flat[i:i + width] for i in range(0, len(flat), width)]
    prices = {
        "gardens": [r[1] for r in rows(attr("gardens_data"), 3)],
        "walls": [r[1] for r in rows(attr("walls_data"), 3)],
        "guns": [r[1:] for r in rows(attr("guns_data"), 6)],
        "partners": [r[1:] for r in rows(attr("partners_data"), 6)],
    }
    unlocks = [r[2] for r in rows(attr("unlocks_data"), 3)]
    profits = [r[2] for r in rows(attr("gardens_data"), 3)]
    # The start record, its object notation read as Python: keys quoted.
    start = ast.literal_eval(re.sub(r"(\w+):", r"'\1':", raw("playerStats")))
    return prices, unlocks, profits, start


def wave_seconds(level):
    """The total delay of each day's wave list."""
    root = ET.parse(level or ROOT / "data" / "scenes" / "level0.xml").getroot()
    out = {}
    for entity in root.iter("entity"):
        ids = [c.get("id") for c in entity if c.get("id", "").startswith("waves")]
        lists = [c.get("waveList") for c in entity if c.get("waveList")]
        if ids and lists:
            out[int(ids[0][5:])] = sum(ast.literal_eval(lists[0])[1::2])
    return out


def level(record, kind, i):
    return record[kind] if kind == "walls" else record[kind][i]


def shop(record, prices, unlocks, buy):
    """The taps of the shop and the record they leave: passes over the priority list, one level
    of each affordable item a pass, until a pass buys nothing."""
    record = json.loads(json.dumps(record))
    for day in range(record["curDay"]):
        grant = GRANTS.get(unlocks[day])
        if grant and level(record, *grant) == 0:
            if grant[0] == "walls":
                record["walls"] = 1
            else:
                record[grant[0]][grant[1]] = 1
    taps, bought = [], []
    while buy:
        spent = False
        for kind, i in PRIORITY:
            lv = level(record, kind, i)
            if lv < 1 or lv >= MAX_LEVEL:
                continue
            table = prices[kind] if kind in ("gardens", "walls") else prices[kind][i]
            cost = table[lv - 1]
            if cost > record["coins"]:
                continue
            record["coins"] -= cost
            if kind == "walls":
                record["walls"] += 1
            else:
                record[kind][i] += 1
            taps.append(button(kind, i))
            bought.append(f"{kind[:-1] if kind != 'guns' else 'gun'}{'' if kind == 'walls' else i}>{lv + 1}")
            spent = True
        if not spent:
            break
    return taps, bought, record


def day_script(day, taps, seconds):
    """The input of one run and its frame count; also the frame the day's play begins."""
    lines = []
    frame = 0
    if day > 0:
        frame = 100  # past the presentation of the last unlock
        for x, y in taps:
            lines.append(f"{frame} tap {x} {y}")
            frame += 25
        lines.append(f"{frame} tap 744 446")  # Next
        frame += 60  # the fade and the day's loading
    start = frame
    length = int(seconds * 30) + (4500 if day == DAYS - 1 else 2400)
    end = start + length
    # The panel of a newly presented attacker or partner, each press followed by a tap on the
    # field: the pointer left on a button would keep the bunny from moving and firing.
    for f in (start + 90, start + 200):
        lines += [f"{f} tap 474 381", f"{f + 20} tap 600 300"]
    lines += [f"{start + 100} down 1 600 300", f"{start + 100} down 2 100 300"]
    lanes = [160, 220, 280, 340, 400, 440, 400, 340, 280, 220]
    for n, f in enumerate(range(start + 120, end, 15)):
        lines.append(f"{f} move 2 100 {lanes[n % len(lanes)]}")
    # Partners: each key every 3 s, staggered; a launcher still reloading ignores it.
    for f in range(start + 300, end, 90):
        for n, key in enumerate((81, 87, 69, 82)):
            lines.append(f"{f + 20 * n} key {key}")
    # The special guns in turn from a third into the list, each for about the time its day's shots
    # last, the pistol between them. Its key is pressed again every 2 s, since a freeze puts the
    # pistol back in the bunny's hands; a gun not owned ignores its key.
    f = start + max(300, int(seconds * 10))
    for key, burn in ((50, 300), (51, 850), (52, 400), (53, 550)):
        lines += [f"{g} key {key}" for g in range(f, f + burn, 60)] + [f"{f + burn} key 49"]
        f += burn + 60
    # The win's Next, now and then once the list is out.
    for f in range(start + int(seconds * 30) + 300, end - 20, 45):
        lines.append(f"{f} tap 386 398")
    return "\n".join(lines) + "\n", end, start


def run(driver, args, stderr):
    with open(stderr, "w") as err:
        proc = subprocess.Popen([driver] + args, stdout=subprocess.DEVNULL, stderr=err)
        _, status, usage = os.wait4(proc.pid, 0)
    return os.waitstatus_to_exitcode(status), usage.ru_maxrss // 1024


def saved_record(dump):
    stores = dump.get("stores", {})
    for store in stores.values():
        if isinstance(store, dict) and "pstats" in store:
            return store["pstats"]
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver", nargs="?", default=str(ROOT / "build/release/bunny-garden-playtest"))
    parser.add_argument("--never-buy", action="store_true")
    parser.add_argument("--retries", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1, help="the seed of a day's first try; each retry adds one")
    parser.add_argument("--days", type=int, default=DAYS)
    parser.add_argument("--out", default=str(ROOT / "build/playthrough"))
    parser.add_argument("--shot", type=int)
    parser.add_argument("--level", help="a level0 scene played instead of the built-in one")
    options = parser.parse_args()
    out = pathlib.Path(options.out)
    saves = out / "saves"
    if saves.exists():
        for f in saves.iterdir():
            f.unlink()
    saves.mkdir(parents=True, exist_ok=True)
    prices, unlocks, profits, record = config()
    seconds = wave_seconds(options.level)
    print("day  result       end  coins before>after  harvest  peak MB  bought")
    for day in range(options.days):
        taps, bought, shopped = ([], [], record) if day == 0 else shop(
            record, prices, unlocks, not options.never_buy)
        # What the day's plots pay when nothing is stolen.
        flawless = sum(profits[lv - 2] for lv in shopped["gardens"] if lv >= 2)
        for attempt in range(options.retries + 1):
            script, frames, start = day_script(day, taps, seconds[day])
            (out / f"day{day}.txt").write_text(script)
            dump_file = out / f"day{day}.json"
            args = ["--saves", str(saves), "--seed", str(options.seed + attempt), "--frames", str(frames),
                    "--input", str(out / f"day{day}.txt"), "--dump", str(dump_file),
                    "--start", "level:level0" if day == 0 else "menu:shop_menu"]
            if options.level:
                args += ["--doc", f"level0={options.level}"]
            if options.shot is not None:
                args += ["--shot", f"{start + options.shot}:{out / f'day{day}.png'}"]
            status, peak = run(options.driver, args, out / f"day{day}.stderr")
            dump = json.loads(dump_file.read_text()) if dump_file.exists() else {}
            after = saved_record(dump)
            if day == DAYS - 1:
                won = dump.get("curXMLfile") == "outro_menu"
            else:
                won = after is not None and after["curDay"] == day + 1
            # Lost: the defeat shown, or its replay pressed by a late tap, which opens the shop
            # again. Neither won nor lost when the frames ran out with attackers in the field.
            lost = not won and (dump.get("curXMLfile") == "shop_menu" or
                                any(e["prefab"] == "ui_defeat" for e in dump.get("entities", [])))
            # The day's last sound (the win's, or the last shot of a fire held to the end) marks
            # its end: the run has no clock of its own, and the mixer may drop a sound.
            heard = [s["frame"] for s in dump.get("sounds", [])
                     if s["frame"] > start and s["key"] not in SHOP_SOUNDS]
            ended = str(heard[-1] - start) if heard and won else "-"
            result = ("won" if won else "lost" if lost else "unended") + (f" ({attempt + 1})" if attempt else "")
            # The boss day saves nothing: its record is the one it began with.
            coins = after["coins"] if won else record["coins"]
            harvest = f"{coins - shopped['coins']}/{flawless}" if won and day < DAYS - 1 else "-"
            print(f"{day:3}  {result:9} {ended:>6}  {record['coins']:6} > {coins:<9} {harvest:>8} {peak:6}"
                  f"   {' '.join(bought) or '-'}" + (f"  [exit {status}]" if status else ""), flush=True)
            if won and day < DAYS - 1 and any(after[k] != shopped[k] for k in ("gardens", "guns", "walls")):
                print(f"     the saved record is not what the purchases made: {after}")
            if won:
                break
        if not won:
            print(f"stopped: day {day} not won in {options.retries + 1} tries")
            return 1
        record = after
    return 0


if __name__ == "__main__":
    sys.exit(main())
