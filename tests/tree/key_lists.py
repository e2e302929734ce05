#!/usr/bin/env python3
"""The README and the AppStream text list the game's keys as velmora --help
does, and --help prints the key table the game runs on: this fails when a key
is added to the table, or its text changed, and one of the lists is left
behind (or a list is edited on its own).

key_lists.py VELMORA README METAINFO"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def from_help(program):
    """The lines under "Keys:" of --help, as (keys, does)."""
    text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    block = text.split("\nKeys:\n", 1)[1].split("\n\n", 1)[0]
    return [tuple(re.fullmatch(r"  (\S.*?)\s{2,}(\S.*)", line).groups()) for line in block.splitlines()]


def split(item):
    keys, _, does = item.partition(": ")
    return keys, does


def from_readme(path):
    """The "- keys: does" lines that follow the README's "Keys" line."""
    lines = open(path, encoding="utf-8").read().split("\nKeys (", 1)[1].splitlines()[1:]
    start = next(i for i, line in enumerate(lines) if line.startswith("- "))
    items = []
    for line in lines[start:]:
        if not line.startswith("- "):
            break
        items.append(split(line[2:]))
    return items


def from_metainfo(path):
    """The items of the list that follows the AppStream description's "Keys:"."""
    description = ET.parse(path).getroot().find("description")
    children = list(description)
    at = next(i for i, e in enumerate(children) if e.tag == "p" and (e.text or "").strip() == "Keys:")
    return [split(" ".join("".join(li.itertext()).split())) for li in children[at + 1].iter("li")]


def main(program, readme, metainfo):
    table = from_help(program)
    faults = 0
    for name, items in (("README.md", from_readme(readme)), ("the AppStream text", from_metainfo(metainfo))):
        if items == table:
            continue
        faults += 1
        print(f"{name} lists the keys otherwise than velmora --help:")
        for keys, does in table:
            if (keys, does) not in items:
                print(f"  missing:   {keys}: {does}")
        for keys, does in items:
            if (keys, does) not in table:
                print(f"  extra:     {keys}: {does}")
        if sorted(items) == sorted(table):
            print("  (the same lines in another order)")
    if not faults:
        print(f"the README and the AppStream text list the {len(table)} lines of keys velmora --help lists")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
