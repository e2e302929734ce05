#!/usr/bin/env python3
"""The folders of src/ stand in layers: a file includes only its own folder and
the folders below it. Prints every include that runs upward and fails on it."""
import pathlib
import re
import sys

# Bottom first. Folders on one line are one layer and must not include each other
# either; a folder not listed here fails the test until it is given its place.
LAYERS = [
    ["platform"],    # the element model and the service interfaces
    ["windows"],     # each window's elements and window-level variables: passive state
    ["context"],     # App: the services, the windows and the input, for every subsystem
    ["log"],         # the event log every subsystem writes
    ["flow"],        # start-up, intro, title, pause, exit, the window's size
    ["cockpit"],     # the instruments
    ["game"],        # play: start and stop, the clock, keys, shot, deals, levels
    ["scoreboard"],  # the game-over sequence and the score board
    ["machines"],    # the machine select
    ["dialogs"],     # settings, version window, emergency hide
    ["sound"],       # the sound switch
    ["wiring"],      # every event connected to its handler
    ["backends/virtual"],
    # The real window's rooms: sound, the desktop and input know nothing of each other;
    # the view may ask the desktop; the program's services hold them all together.
    ["backends/qt/sound", "backends/qt/desktop", "backends/qt/input"],
    ["backends/qt/view"],
    ["backends/qt/services"],
    ["record"],
    ["tools"],
    ["app"],
]

# An include that runs upward on purpose, as (from folder, to folder): why. Keep it short.
ALLOWED = {}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path: str) -> str:
    """The listed folder a path under src/ belongs to (the longest that matches)."""
    best = ""
    for layer in LAYERS:
        for f in layer:
            if (path == f or path.startswith(f + "/")) and len(f) > len(best):
                best = f
    return best


def rank(folder: str) -> int:
    return next(i for i, layer in enumerate(LAYERS) if folder in layer)


def main(src: pathlib.Path) -> int:
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(src).as_posix()
        own = folder_of(rel)
        if not own:
            faults.append(f"{rel}: its folder has no place among the layers")
            continue
        for target in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if (file.parent / target).exists() and not (src / target).exists():
                target = (file.parent / target).resolve().relative_to(src.resolve()).as_posix()
            if not (src / target).exists():
                continue  # a system or library header
            to = folder_of(target)
            if to == own or (to and rank(to) < rank(own)) or (own, to) in ALLOWED:
                continue
            faults.append(f"{rel} includes {target}: {to or 'an unlisted folder'} is not below {own}")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"every include of {src} runs down the layers")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")))
