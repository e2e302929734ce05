#!/usr/bin/env python3
"""Turn the tune files in tunes/ into Standard MIDI Files for the game.

Usage: python3 tools/music/compose.py OUTDIR
Each tunes/NN_name.tune becomes OUTDIR/MIDINN.MID (format 1, 480 ticks per quarter).

A tune file is plain text; '#' at the start of a line or after a space begins a
comment. Blocks start at the left margin, their bodies are indented:

  title TEXT                 name stored in the tempo track
  tempo BPM                  starting tempo, quarter notes per minute
  meter N/D                  time signature; every pattern must fill whole bars
  level DB                   raises or lowers every part's volume by about DB decibels
                             (General MIDI volume is 40 log10 of its value), so the
                             tunes can be matched in loudness; a volume stays <= 127
  part NAME key=value ...    one instrument on its own track. Keys: channel (1-16,
                             10 = GM drums), program (GM number 1-128), volume, pan,
                             reverb, chorus (0-127), gate (percent of each written
                             length that sounds, default 90)
  pattern NAME [notes]       notes: c4 is middle C, c#4 / bb3 sharps and flats,
                             r a rest, [c4 e4 g4] a chord. ':4' sets the length
                             (1 2 4 8 16 32, '.' dotted, 't' triplet, '+' adds as
                             in ':2+8'); a length holds until changed. pp p mp mf f
                             ff set the loudness, '>' before a note accents it,
                             ( ... )*N repeats, '|' is a bar line that is checked.
  grid NAME [step=16]        drums, one row per drum: 'snare ....X.......X...' with a
                             character per step: X loud, x normal, o soft, . silent
                             ('|' and spaces only help the eye). A hit rings until
                             the next hit in its row.
  section NAME [options]     one line per part: 'bass riff riff-5 riff+2*2 rest*4'.
                             '+N' / '-N' transposes by semitones, '*N' repeats, 'rest'
                             is one silent bar; parts left out are silent. All parts
                             of a section must last equally long. Options:
                             tempo=BPM,BPM,... sets the tempo of each bar in turn
                             (the last one holds); from=SECTION starts with that
                             section's lines, which the lines below replace or extend.
  form NAME NAME ...         the order in which sections play.
"""

import re
import struct
import sys
from dataclasses import dataclass, field
from pathlib import Path

QUARTER = 480
WHOLE = 4 * QUARTER
DYNAMICS = {"pp": 40, "p": 55, "mp": 70, "mf": 85, "f": 100, "ff": 115}
ACCENT = 18
HIT = {"X": 118, "x": 92, "o": 58}
STEPS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "tomfloor": 41, "hat": 42,
    "pedal": 44, "tomlo": 45, "ohat": 46, "tommid": 47, "tomhi": 50, "crash": 49,
    "ride": 51, "bell": 53, "tamb": 54, "splash": 55, "crash2": 57, "cabasa": 69,
    "shaker": 70,
}
PART_DEFAULTS = {"program": 0, "volume": 100, "pan": 64, "reverb": 40, "chorus": 0, "gate": 90}
TOKEN = re.compile(r"\(|\)(?:\*\d+)?|>?\[[^\]]*\][^\s()]*|[^\s()]+")
NOTE = re.compile(r"([a-g])(#|b)?(-?\d)")
REFERENCE = re.compile(r"([A-Za-z_]\w*)([+-]\d+)?(?:\*(\d+))?")


@dataclass
class Note:
    start: int
    length: int
    pitch: int
    velocity: int


@dataclass
class Pattern:
    length: int
    notes: list


@dataclass
class Tune:
    title: str = ""
    tempo: int = 120
    level: float = 0.0
    meter: tuple = (4, 4)
    parts: dict = field(default_factory=dict)
    patterns: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    form: list = field(default_factory=list)

    @property
    def bar(self):
        beats, unit = self.meter
        return beats * WHOLE // unit


def pitch(name):
    match = NOTE.fullmatch(name)
    if not match:
        raise ValueError(f"not a note: {name!r}")
    letter, accidental, octave = match.groups()
    value = 12 * (int(octave) + 1) + STEPS[letter] + {"#": 1, "b": -1, None: 0}[accidental]
    if not 0 <= value <= 127:
        raise ValueError(f"note out of MIDI range: {name!r}")
    return value


def duration(text):
    ticks = 0
    for piece in text.split("+"):
        match = re.fullmatch(r"(\d+)(\.?)(t?)", piece)
        if not match or WHOLE % int(match[1]):
            raise ValueError(f"not a length: {text!r}")
        value = WHOLE // int(match[1])
        value = value * 3 // 2 if match[2] else value
        value = value * 2 // 3 if match[3] else value
        ticks += value
    return ticks


def expand(text):
    """Unrolls ( ... )*N groups so the notes can be read left to right."""
    stack = [[]]
    for token in TOKEN.findall(text):
        if token == "(":
            stack.append([])
        elif token.startswith(")"):
            if len(stack) == 1:
                raise ValueError("')' without '('")
            body = stack.pop()
            stack[-1].extend(body * int(token[2:] or 1))
        else:
            stack[-1].append(token)
    if len(stack) != 1:
        raise ValueError("'(' without ')'")
    return stack[0]


def melody(text, bar):
    now, length, velocity, notes = 0, QUARTER, DYNAMICS["mf"], []
    for token in expand(text):
        if token in DYNAMICS:
            velocity = DYNAMICS[token]
        elif token == "|":
            if now % bar:
                raise ValueError(f"bar line {now / QUARTER:g} beats in, not on a bar")
        else:
            accent = token.startswith(">")
            body, _, size = token.lstrip(">").partition(":")
            length = duration(size) if size else length
            if body != "r":
                loud = min(127, velocity + ACCENT * accent)
                names = body.strip("[]").split() if body.startswith("[") else [body]
                notes += [Note(now, length, pitch(name), loud) for name in names]
            now += length
    return Pattern(now, notes)


def grid(lines, step):
    rows = []
    for line in lines:
        drum, *cells = line.split()
        if drum not in DRUMS:
            raise ValueError(f"unknown drum {drum!r}; known: {', '.join(DRUMS)}")
        rows.append((DRUMS[drum], "".join(cells).replace("|", "")))
    steps = {len(cells) for _, cells in rows}
    if len(steps) != 1:
        raise ValueError("grid rows differ in length")
    size = steps.pop()
    notes = []
    for key, cells in rows:
        hits = [i for i, cell in enumerate(cells) if cell != "."]
        for here, after in zip(hits, hits[1:] + [size]):
            if cells[here] not in HIT:
                raise ValueError(f"unknown grid mark {cells[here]!r}")
            notes.append(Note(here * step, (after - here) * step, key, HIT[cells[here]]))
    return Pattern(size * step, notes)


def options(words):
    return dict(word.split("=", 1) for word in words)


def parse(text):
    tune = Tune()
    blocks = []
    for line in text.splitlines():
        line = re.sub(r"(^|\s)#.*", "", line).rstrip()
        if not line:
            continue
        if line[0].isspace():
            if not blocks:
                raise ValueError(f"indented line outside a block: {line.strip()!r}")
            blocks[-1][1].append(line.strip())
        else:
            blocks.append((line.split(), []))
    for (keyword, *words), body in blocks:
        if keyword == "title":
            tune.title = " ".join(words)
        elif keyword == "tempo":
            tune.tempo = int(words[0])
        elif keyword == "level":
            tune.level = float(words[0])
        elif keyword == "meter":
            tune.meter = tuple(int(n) for n in words[0].split("/"))
        elif keyword == "part":
            settings = {**PART_DEFAULTS, **{k: int(v) for k, v in options(words[1:]).items()}}
            if "channel" not in settings or not 1 <= settings["gate"] <= 100:
                raise ValueError(f"part {words[0]}: needs channel= and a gate of 1-100")
            tune.parts[words[0]] = settings
        elif keyword in ("pattern", "grid"):
            try:
                if keyword == "pattern":
                    pattern = melody(" ".join(words[1:] + body), tune.bar)
                else:
                    pattern = grid(body, WHOLE // int(options(words[1:]).get("step", 16)))
                if pattern.length % tune.bar or not pattern.length:
                    raise ValueError(f"lasts {pattern.length / QUARTER:g} beats, not whole bars")
            except ValueError as error:
                raise ValueError(f"{keyword} {words[0]}: {error}") from None
            tune.patterns[words[0]] = pattern
        elif keyword == "section":
            settings = options(words[1:])
            lines = dict(tune.sections[settings["from"]][1]) if "from" in settings else {}
            lines.update({part: refs for part, *refs in (line.split() for line in body)})
            tempos = [int(bpm) for bpm in settings["tempo"].split(",")] if "tempo" in settings else []
            tune.sections[words[0]] = (tempos, lines)
        elif keyword == "form":
            tune.form = words
        else:
            raise ValueError(f"unknown keyword {keyword!r}")
    return tune


def arrange(tune):
    """Lays the sections end to end: returns the song length, tempo changes and notes per part."""
    silence = Pattern(tune.bar, [])
    now, tempos, played = 0, {0: tune.tempo}, {name: [] for name in tune.parts}
    for name in tune.form:
        bar_tempos, lines = tune.sections[name]
        tempos.update((now + i * tune.bar, bpm) for i, bpm in enumerate(bar_tempos))
        ends = set()
        for part, refs in lines.items():
            if part not in tune.parts:
                raise ValueError(f"section {name}: no part {part!r}")
            at = now
            for ref in refs:
                match = REFERENCE.fullmatch(ref)
                if not match or (match[1] != "rest" and match[1] not in tune.patterns):
                    raise ValueError(f"section {name}: unknown pattern {ref!r}")
                pattern = silence if match[1] == "rest" else tune.patterns[match[1]]
                shift = int(match[2] or 0)
                for _ in range(int(match[3] or 1)):
                    played[part] += [Note(at + n.start, n.length, n.pitch + shift, n.velocity)
                                     for n in pattern.notes]
                    at += pattern.length
            ends.add(at)
        if len(ends) != 1:
            lengths = ", ".join(f"{(end - now) / tune.bar:g}" for end in sorted(ends))
            raise ValueError(f"section {name}: parts last {lengths} bars")
        now = ends.pop()
    return now, tempos, played


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def meta(kind, data):
    return b"\xff" + bytes([kind]) + varlen(len(data)) + data


def chunk(events, end):
    """events are (tick, rank, bytes). Ranks order events on the same tick: set-up (0) comes
    first so the first notes already get their instrument, note-offs (1) before note-ons (2)
    so a repeated pitch is released before it is struck again."""
    data, last = bytearray(), 0
    for tick, _, message in sorted(events, key=lambda event: event[:2]):
        data += varlen(tick - last) + message
        last = tick
    data += varlen(end - last) + meta(0x2F, b"")
    return b"MTrk" + struct.pack(">I", len(data)) + data


def part_track(name, settings, notes, end):
    channel = settings["channel"] - 1
    events = [(0, 0, meta(0x03, name.encode()))]
    if settings["program"]:
        events.append((0, 0, bytes([0xC0 | channel, settings["program"] - 1])))
    for controller, key in ((7, "volume"), (10, "pan"), (91, "reverb"), (93, "chorus")):
        events.append((0, 0, bytes([0xB0 | channel, controller, settings[key]])))
    for note in notes:
        if not 0 <= note.pitch <= 127:
            raise ValueError(f"part {name}: transposed out of MIDI range")
        sounding = max(1, note.length * settings["gate"] // 100)
        events.append((note.start, 2, bytes([0x90 | channel, note.pitch, note.velocity])))
        events.append((note.start + sounding, 1, bytes([0x80 | channel, note.pitch, 64])))
    return chunk(events, end)


def midi(tune):
    end, tempos, played = arrange(tune)
    beats, unit = tune.meter
    conductor = [(0, 0, meta(0x03, tune.title.encode())),
                 (0, 0, meta(0x58, bytes([beats, unit.bit_length() - 1, 24, 8])))]
    conductor += [(tick, 0, meta(0x51, (60_000_000 // bpm).to_bytes(3, "big")))
                  for tick, bpm in tempos.items()]
    tracks = [chunk(conductor, end)]
    scale = 10 ** (tune.level / 40)
    tracks += [part_track(name, {**settings, "volume": min(127, round(settings["volume"] * scale))}, played[name], end)
               for name, settings in tune.parts.items()]
    return b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), QUARTER) + b"".join(tracks)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__)
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for source in sorted((Path(__file__).parent / "tunes").glob("*.tune")):
        try:
            data = midi(parse(source.read_text()))
        except (ValueError, KeyError) as error:
            sys.exit(f"{source.name}: {error}")
        (out / f"MIDI{source.name[:2]}.MID").write_bytes(data)


if __name__ == "__main__":
    main(sys.argv)
