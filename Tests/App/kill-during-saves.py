#!/usr/bin/env python3
"""Kills the real game (the playtest) with SIGKILL at random moments of runs that save, in one home
folder as a player's would be, and after each kill starts the game again in that home: the saved
settings must read as JSON, the next start must log no warning or error, and no key saved before the
kill may be lost. Runs alternate between a desktop route (the visits by default: the player's choices
are saved at every scene) and the phone's intro with its voices downloaded anew into the bundle cache."""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time


def preferences(home):
    path = os.path.join(home, "data", "preferences.json")
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return json.loads(f.read().decode("utf-8"))


# The temporary files of writes that a kill interrupted.
def leftovers(home):
    found = set()
    for folder, _, files in os.walk(home):
        found |= {os.path.join(folder, n) for n in files if re.search(r"\.[A-Za-z0-9]{6}$", n) and "." in n[:-7]}
    return found


# Whether both voice bundles of an English run are in the cache.
def cached(home):
    folder = os.path.join(home, "cache", "bundles")
    return all(
        any(n.endswith(".zip") for n in os.listdir(os.path.join(folder, name)))
        if os.path.isdir(os.path.join(folder, name)) else False
        for name in ("english.locale", "nonlanguage.locale"))


def problems(trace):
    lines = []
    if os.path.exists(trace):
        with open(trace, encoding="utf-8") as f:
            for line in f:
                event = json.loads(line)
                if event.get("event") in ("log", "missing"):
                    lines.append(line.strip())
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=4)
    parser.add_argument("--route", default="visit", help="the desktop route to kill (default visit)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--bundles", help="folder of packed bundles; without it only desktop runs are killed")
    parser.add_argument("--work", help="folder for the home and the traces (default: a fresh temporary one)")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    work = args.work or tempfile.mkdtemp(prefix="acorn-kill-")
    home = os.path.join(work, "home")
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    runs = [["--route", args.route]]
    if args.bundles:
        runs.append(["--route", "intro", "--device", "phone", "--bundle-server", args.bundles])

    def play(options, trace, kill_after=None):
        command = [args.playtest, *options, "--home", home, "--trace", trace]
        started = time.monotonic()
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if kill_after is None:
            return process.wait(), time.monotonic() - started
        try:
            process.wait(timeout=kill_after)
            return process.returncode, time.monotonic() - started
        except subprocess.TimeoutExpired:
            process.send_signal(signal.SIGKILL)
            process.wait()
            return None, kill_after

    # One whole run of each kind first: it must pass, and its length bounds the moments of the kills.
    lengths = []
    for i, options in enumerate(runs):
        code, length = play(options, os.path.join(work, f"whole-{i}.jsonl"))
        if code != 0:
            print(f"the whole run {' '.join(options)} failed with {code}")
            return 1
        lengths.append(length)

    failures = 0
    inside = 0
    seen = leftovers(home)
    for kill in range(args.kills):
        which = kill % len(runs)
        before = preferences(home) or {}
        moment = rng.uniform(0.05, lengths[which])
        # The phone's voices are downloaded and cached again each time, so that kills fall into
        # those writes too.
        if which:
            shutil.rmtree(os.path.join(home, "cache", "bundles"), ignore_errors=True)
        code, _ = play(runs[which], os.path.join(work, f"killed-{kill}.jsonl"), moment)
        left = leftovers(home) - seen
        seen |= left
        inside += bool(left)
        try:
            saved = preferences(home) or {}
        except (ValueError, UnicodeDecodeError) as error:
            print(f"kill {kill} at {moment:.2f} s: the saved settings do not read: {error}")
            failures += 1
            continue
        lost = sorted(set(before) - set(saved))
        trace = os.path.join(work, f"after-{kill}.jsonl")
        # The desktop must start cleanly; the phone must play its intro through from what the kill
        # left in the cache: from the cache alone when every voice bundle is there, otherwise
        # downloading what is missing.
        start = ["--seconds", "3"]
        if which:
            start = runs[which][:-2] + (["--bundle-server-down"] if cached(home) else runs[which][-2:])
        restarted, _ = play(start, trace)
        after = preferences(home) or {}
        lost += sorted(set(saved) - set(after))
        unfinished = sorted(p for p in leftovers(home) if os.path.basename(p).startswith("preferences.json."))
        logged = problems(trace)
        status = "ended before the kill" if code is not None else "killed"
        print(f"kill {kill}: {' '.join(runs[which][:2])} {status} at {moment:.2f} s, {len(saved)} keys saved, "
              f"{len(left)} unfinished write(s), next start exit {restarted}")
        if restarted != 0 or logged or lost or unfinished:
            failures += 1
            for line in logged[:5]:
                print("   ", line)
            if lost:
                print("    lost keys:", ", ".join(lost))
            if unfinished:
                print("    left after the next start:", ", ".join(unfinished))
    print(f"{args.kills} kills, {inside} inside a write, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
