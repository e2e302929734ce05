#!/usr/bin/env python3
"""Plays the real program at random while it records, as a restless player would.

Keys (arrows, Space, N, M, Enter, Esc, F1, F8, Delete, Alt with the menu's
letters and arrows), clicks on random points of every window of the program
(the boxes and the decoy too), and another program taking the keyboard for one
to five seconds. The choices come from one seed, printed first: the seed
plays the same choices again. As it plays it checks, from the recording the
program writes (each event is flushed as it happens):
  - no game time passes while the main window is hidden or shrunk to nothing;
  - the game clock, which burns one unit of fuel a second, runs no faster than
    the wall clock, and the fuel falls faster than that only with a visible
    cause (the damage lamp lit, or the game over);
  - the program answers: in a game its event loop writes the recording every second;
and at the end that the program ends cleanly through its menu and that the
headless runner replays the recording with every expectation met. A failure
leaves the recording, cut after the line where it first showed, in the output
folder and prints its path.

Run by tests/e2e/random_session.sh (X11), tests/e2e/wayland_random_session.sh
(weston) and scripts/random-sessions.sh, which start the program first.
"""
import argparse
import ctypes
import os
import random
import re
import subprocess
import sys
import threading
import time

# How long the program may write nothing during a game (it writes what the player sees
# every second of one). A loaded machine can hold any program back for a second or two,
# so only several seconds in a row without a line count as a program that no longer answers.
SILENT_LIMIT_S = 6.0
# The game clock against the wall clock: a reading of the recording may come late on a
# loaded machine, so the clock may lead by this much before it counts as running fast.
CLOCK_LEAD_S = 5.0

DAMAGE_LIT = "Image32(1)"


def log(text):
    print(time.strftime("%H:%M:%S"), text, flush=True)


class Recording:
    """Follows the recording as the program writes it and checks the invariants on it."""

    def __init__(self, path):
        self.path = path
        self.lines = []  # (text, wall time it was first seen)
        self.fault = None  # (line number, what broke)
        self.mode = None  # Form1's menuMode as last written
        self.sight = {}  # the last expect-all line's values
        self.clock_seen = None  # (elapsed seconds, wall time) when the game's clock was first seen
        self.sight_lines = []  # (line number, values, wall time)
        self._partial = ""
        self._offset = 0
        self.grew = time.monotonic()  # when the recording last grew
        self.longest_silence = 0.0

    def playing(self):
        """A game runs in the shown main window: the recording writes its sight every second."""
        v = self.sight
        return (v.get("Form1.Visible") == "True" and v.get("Form1.Height") != "0" and v.get("Form1.paused") == "0"
                and v.get("Form1.Image58.Visible") == "False" and seconds(v.get("Form1.Label19.Caption", "")) is not None
                and (number(v.get("Form1.Label10.Caption", "")) or 0) > 0)

    def silent_for(self):
        """How long the program has not written although a game runs: its event loop stands still."""
        silence = time.monotonic() - self.grew if self.playing() else 0.0
        self.longest_silence = max(self.longest_silence, silence)
        return silence

    def poll(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                f.seek(self._offset)
                chunk = f.read()
                self._offset = f.tell()
        except FileNotFoundError:
            return
        now = time.monotonic()
        if chunk:
            self.grew = now
        text = self._partial + chunk
        *whole, self._partial = text.split("\n")
        for line in whole:
            self.lines.append((line, now))
            self._take(len(self.lines), line, now)

    def _take(self, number, line, now):
        if line.startswith("expect Form1.menuMode "):
            self.mode = line.split()[-1]
        if not line.startswith("expect-all "):
            return
        values = dict(word.split("=", 1) for word in line.split()[1:])
        elapsed = seconds(values["Form1.Label19.Caption"])
        if elapsed is not None and (self.clock_seen is None or elapsed < self.clock_seen[0]):
            self.clock_seen = (elapsed, now)  # a game's clock, as first seen
        if self.sight_lines:
            self._check(self.sight_lines[-1], (number, values, now))
        self.sight_lines.append((number, values, now))
        self.sight = values

    def _broke(self, number, what):
        if self.fault is None:
            self.fault = (number, what)
            log(f"FAULT at line {number} of the recording: {what}")

    def _check(self, before, after):
        n0, a, t0 = before
        n1, b, t1 = after
        hidden = lambda v: v["Form1.Visible"] == "False" or v["Form1.Height"] == "0"
        e0, e1 = seconds(a["Form1.Label19.Caption"]), seconds(b["Form1.Label19.Caption"])
        if hidden(a) and hidden(b) and e0 is not None and e1 is not None and e1 != e0:
            self._broke(n1, f"game time passed while the main window was hidden: the elapsed time went "
                            f"from {e0} s to {e1} s between lines {n0} and {n1}")
        if e0 is None or e1 is None or e1 < e0:
            return
        # The clock against the wall clock, since the game's clock was first seen.
        ran, wall = e1 - self.clock_seen[0], t1 - self.clock_seen[1]
        if ran > wall + CLOCK_LEAD_S:
            self._broke(n1, f"the game clock ran {ran} s in {wall:.1f} s of wall time")
        f0, f1 = number(a["Form1.Label10.Caption"]), number(b["Form1.Label10.Caption"])
        if f0 is None or f1 is None:
            return
        burned = f0 - f1
        caused = b["Form1.Image25.Picture"] == DAMAGE_LIT or f1 <= 0
        if burned > (e1 - e0) + 1 and not caused:
            self._broke(n1, f"the fuel fell by {burned} while the clock ran {e1 - e0} s, with no damage "
                            f"(lines {n0} to {n1})")


def seconds(elapsed):
    m = re.fullmatch(r"(\d+):(\d+)", elapsed)
    return int(m.group(1)) * 60 + int(m.group(2)) if m else None


def number(text):
    return int(text) if re.fullmatch(r"-?\d+", text) else None


def run(*args, env=None, timeout=30):
    try:
        return subprocess.run(args, capture_output=True, text=True, env=env, timeout=timeout).stdout
    except subprocess.TimeoutExpired:
        return ""


class X11:
    """The program's windows on an X server, found by its process, with xdotool's keys and clicks."""

    name = "X11"

    def __init__(self, pid, main):
        self.pid, self.main = pid, main

    def windows(self):
        """The program's shown windows: (id, title, x, y, w, h)."""
        found = []
        for wid in run("xdotool", "search", "--onlyvisible", "--pid", str(self.pid)).split():
            geo = dict(re.findall(r"(\w+)=(\d+)", run("xdotool", "getwindowgeometry", "--shell", wid)))
            title = run("xdotool", "getwindowname", wid).strip()
            if geo and int(geo.get("WIDTH", 0)) > 1 and int(geo.get("HEIGHT", 0)) > 1:
                found.append((int(wid), title, int(geo["X"]), int(geo["Y"]), int(geo["WIDTH"]), int(geo["HEIGHT"])))
        return found

    def activate(self, window):
        # Keys sent before the window manager has handed the window the keyboard go to the window
        # that had it: on a loaded machine, just after the decoy closed, that is nobody.
        run("xdotool", "windowactivate", "--sync", str(window[0]), timeout=10)

    def keyboard_at(self):
        """Where the window system sends the keys: the focused window and the active one."""
        focus = run("xdotool", "getwindowfocus").strip()
        return f"focus {focus} ({run('xdotool', 'getwindowname', focus).strip()!r}), active {run('xdotool', 'getactivewindow').strip()}"

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "60", *keys)

    def click(self, x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def close(self, window):
        self.activate(window)
        self.keys("alt+F4")  # openbox's close

    def other_program(self):
        other = subprocess.Popen(["xmessage", "-name", "other", "another program"], stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        for _ in range(50):
            wid = run("xdotool", "search", "--onlyvisible", "--pid", str(other.pid)).split()
            if wid:
                run("xdotool", "windowactivate", wid[0], timeout=10)
                break
            time.sleep(0.2)
        return other



class Weston:
    """The program's windows on a private weston nested in the X server: keys and clicks go into
    weston's own X window, and where its windows are its scene graph tells."""

    name = "weston"

    def __init__(self, pid, env, offset):
        self.pid, self.env, self.offset = pid, env, offset

    def windows(self):
        found, title, box = [], None, None
        graph = run("weston-debug", "scene-graph", env=self.env)
        for line in graph.split("\n") + ["\tView"]:
            if line.startswith("\tView "):
                if title is not None and box:
                    found.append((len(found), title, box[0] + self.offset[0], box[1] + self.offset[1],
                                  box[2] - box[0], box[3] - box[1]))
                title, box = None, None
                m = re.search(r"PID (\d+).*top-level window '(.*?)'( of [^,]*)?, 0x[0-9a-f]+\):$", line)
                if m and int(m.group(1)) == self.pid:
                    title = m.group(2)
            elif title is not None and line.startswith("\t\tposition: "):
                box = [int(v) for v in re.findall(r"-?\d+", line)[:4]]
        return found

    def activate(self, window):
        self.click(window[2] + window[4] // 2, window[3] + 3)

    def keyboard_at(self):
        return "unknown on weston"

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "60", *keys)

    def click(self, x, y):
        run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def close(self, window):
        # Qt draws the close button at the right of its own title bar.
        self.click(window[2] + window[4] - 14, window[3] + 12)

    def other_program(self):
        return subprocess.Popen(["weston-flower"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Player:
    def __init__(self, screen, rec, seed, pid):
        self.screen, self.rec, self.rng, self.pid = screen, rec, random.Random(seed), pid
        self.actions = 0
        self.took_focus = 0

    def alive(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return False
        # A process that ended and waits to be reaped is gone too.
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                return f.read().split(") ")[1][0] != "Z"
        except FileNotFoundError:
            return False

    def ours(self):
        return self.screen.windows()

    def kind(self, w):
        """What one of the program's shown windows is: main, decoy, dialog or box."""
        if w[1].startswith("Dobrix - "):
            return "decoy"
        if w[1].startswith("動作設定画面") or w[1] == "バージョン情報":
            return "dialog"
        if w[1] == "VELMORA" and (w[0] == self.screen.main if self.screen.name == "X11" else w[4] >= 500):
            return "main"
        return "box"

    def step(self):
        """One random action; biased toward what finds faults: a game, the decoy, the focus taken."""
        r = self.rng.random()
        shown = self.ours()
        decoy = [w for w in shown if self.kind(w) == "decoy"]
        boxes = [w for w in shown if self.kind(w) == "box"]
        self.actions += 1
        if boxes and r < 0.5:
            # Boxes are answered as a player does, mostly by key; the exit's box is never confirmed.
            box = self.rng.choice(boxes)
            self.screen.activate(box)
            if box[1] == "終了":
                self.screen.keys(self.rng.choice(["Return", "Escape"]))
            else:
                self.screen.keys("Return")
            return f"answer the box {box[1]}"
        if decoy and r < 0.35 and self.rec.mode == "0":
            self.take_focus()
            return "another program took the keyboard from the decoy"
        if r < 0.08:
            self.take_focus()
            return "another program took the keyboard"
        if r < 0.25 and shown:
            w = self.rng.choice(shown)
            if w[1] == "終了" or (w[1] == "VELMORA" and self.kind(w) == "box"):
                return "no click on the exit's boxes"
            x, y = w[2] + self.rng.randrange(w[4]), w[3] + self.rng.randrange(w[5])
            self.screen.click(x, y)
            return f"click at {x},{y} in {w[1]}"
        if r < 0.3:
            letters = [self.rng.choice(["Left", "Right", "Down", "Down", "Up"]) for _ in range(self.rng.randrange(1, 4))]
            self.screen.keys("alt", *letters, self.rng.choice(["Escape", "Escape", "Return"]))
            return "the menu bar: alt " + " ".join(letters)
        if self.rec.mode == "-1" and r < 0.5:
            # The title menu: mostly into a game.
            self.screen.keys("Down", "Return")
            return "Down Return at the title"
        keys = ["Left", "Right", "Up", "Down", "space", "space", "n", "m", "Return", "Escape", "F1", "F8", "Delete"]
        weights = [6, 6, 6, 6, 8, 0, 1, 1, 1, 2, 1, 2, 1]
        if self.rec.mode != "0":
            weights = [2, 2, 2, 2, 1, 0, 1, 1, 3, 2, 1, 1, 1]
        chosen = self.rng.choices(keys, weights, k=self.rng.randrange(1, 6))
        self.screen.keys(*chosen)
        return "keys " + " ".join(chosen)

    def take_focus(self):
        hold = self.rng.uniform(1, 5)
        other = self.screen.other_program()
        time.sleep(hold)
        other.terminate()
        other.wait()
        self.took_focus += 1

    def end(self, limit_s=120):
        """Ends the program through its menu bar: Alt, Left (its last entry, 終了), Return; OK; the farewell."""
        deadline = time.monotonic() + limit_s
        while self.alive() and time.monotonic() < deadline:
            shown = self.ours()
            kinds = {self.kind(w): w for w in shown}
            asked = None  # the recording's length when the menu bar was asked for
            if "box" in kinds:
                box = kinds["box"]
                self.screen.activate(box)
                if box[1] == "終了":
                    self.screen.keys("Tab" if self.screen.name == "X11" else "shift+Tab", "space")
                else:
                    self.screen.keys("Return")
            elif "decoy" in kinds or "dialog" in kinds:
                self.screen.close(kinds.get("decoy") or kinds["dialog"])
            elif "main" in kinds:
                self.screen.activate(kinds["main"])
                self.rec.poll()
                if self.rec.sight.get("Form1.Height") == "0":
                    self.screen.keys("Delete")  # a window shrunk to nothing first gets its size back
                else:
                    asked = len(self.rec.lines)
                    self.screen.keys("alt", "Left", "Return")
            else:
                self.screen.keys("Delete")
            changed = wait_until(3, lambda: not self.alive() or self.ours() != shown)
            log("ending: " + ", ".join(w[1] for w in shown))
            if asked is not None and not changed:
                # Nothing opened: what the game got of the keys, and where the keyboard is, tell whose fault it is.
                self.rec.poll()
                got = [line for line, _ in self.rec.lines[asked:] if line.startswith(("key ", "menu ", "focus "))]
                log(f"the menu bar did not open; the recording got {got}; {self.screen.keyboard_at()}")
        return not self.alive()


def wait_until(limit, condition):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.2)
    return False


def cut(rec_path, line, out_path):
    """The recording up to its line `line`: where the fault first showed."""
    with open(rec_path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines[:line]) + "\n")
    return out_path


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, required=True)
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--recording", required=True)
    ap.add_argument("--runner", required=True)
    ap.add_argument("--out", required=True, help="the folder for a failing run's scenario")
    ap.add_argument("--pid", type=int, required=True)
    ap.add_argument("--window", type=int, help="X11: the main window")
    ap.add_argument("--weston-offset", help="weston: X,Y of its screen in the X server")
    args = ap.parse_args()

    log(f"seed {args.seed}, {args.seconds:.0f} s of random play")
    if args.weston_offset:
        offset = tuple(int(v) for v in args.weston_offset.split(","))
        screen = Weston(args.pid, dict(os.environ), offset)
    else:
        screen = X11(args.pid, args.window)
    rec = Recording(args.recording)
    player = Player(screen, rec, args.seed, args.pid)
    name = f"random-session-{screen.name}-{args.seed}"
    failed = None

    wait_until(60, lambda: (rec.poll(), rec.mode == "-1")[1])  # the title menu, after the intro
    start = time.monotonic()
    while time.monotonic() - start < args.seconds and player.alive():
        what = player.step()
        rec.poll()
        if rec.fault:
            failed = f"after '{what}': {rec.fault[1]}"
            break
        # A box open in a game holds the recording back until it is answered.
        if rec.silent_for() > SILENT_LIMIT_S and not any(player.kind(w) == "box" for w in player.ours()):
            failed = f"the program wrote nothing for {rec.silent_for():.1f} s of a game (after '{what}')"
            rec.fault = (len(rec.lines), failed)
            break
        time.sleep(player.rng.uniform(0.05, 0.6))

    ended_early = not player.alive()
    if failed is None and not ended_early and not player.end():
        failed = "the program did not end through its menu"
    wait_until(10, lambda: not player.alive())
    rec.poll()
    if failed is None and rec.fault:
        failed = rec.fault[1]
    log(f"{player.actions} actions, the keyboard taken {player.took_focus} times, "
        f"{len(rec.lines)} lines recorded, longest silence in a game {rec.longest_silence:.1f} s"
        + (" (the program ended on its own, by the random input)" if ended_early else ""))
    if failed is None and not any(line == "expect app.ended True" for line, _ in rec.lines):
        failed = "the recording does not end with the program"

    if failed is None:
        replay = subprocess.run([args.runner, args.recording], capture_output=True, text=True)
        if replay.returncode != 0:
            first = re.search(r":(\d+): (FAILED .*|error: .*)", replay.stdout)
            failed = "the replay diverged: " + (first.group(2) if first else replay.stdout[-500:])
            if first:
                rec.fault = (int(first.group(1)), failed)
    if failed is None:
        log(f"PASSED: seed {args.seed}; the replay met every expectation of {args.recording}")
        return 0
    line = rec.fault[0] if rec.fault else len(rec.lines)
    kept = cut(args.recording, line, os.path.join(args.out, name + ".scn"))
    log(f"FAILED: seed {args.seed}: {failed}")
    log(f"the recording up to where it showed (line {line}): {kept}")
    return 1


if __name__ == "__main__":
    sys.exit(main())
