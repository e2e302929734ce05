#!/usr/bin/env python3
"""The build names its files one by one, so that a new file shows in the build
file's diff and ninja knows what a change rebuilds. This fails when a source,
a scenario, a window test or a picture is in the tree but in no build file,
where it would silently be left out."""
import pathlib
import re
import sys

top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
build_text = "\n".join(p.read_text(encoding="utf-8") for p in
                       [*top.rglob("CMakeLists.txt"), *top.glob("assets/pictures/*.cmake")]
                       if "build" not in p.relative_to(top).parts[:1])
words = set(re.findall(r"[\w./-]+", build_text))


def named(path: pathlib.Path, how: str) -> bool:
    """By its path below the build file's folder, its file name, or its name without the ending."""
    if how == "stem":
        return path.stem in words
    if how == "name":
        return path.name in words
    rel = path.relative_to(top).as_posix()
    return any(rel.endswith("/" + w) for w in words)


checks = [
    ("src", "*.cpp", "path"),
    ("tests", "*.cpp", "path"),
    ("bench", "*.cpp", "path"),
    ("tests/scenarios", "*.scn", "stem"),
    ("tests/runner", "*.scn", "stem"),
    ("tests/e2e", "*.sh", "stem"),
    ("assets/pictures", "*.svg", "name"),
    ("tools/music/tunes", "*.tune", "stem"),
]
missing = [p.relative_to(top).as_posix()
           for folder, pattern, how in checks
           for p in sorted((top / folder).rglob(pattern))
           if not named(p, how)]
for m in missing:
    print(f"{m}: named in no build file")
if not missing:
    print("every source, scenario, window test, picture and tune is named in the build")
sys.exit(1 if missing else 0)
