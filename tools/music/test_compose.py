"""Runs compose.py and reads its MIDI files back with a reader of its own, so a
bug in the writer cannot hide behind the same bug in the check."""

import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPOSE = Path(__file__).with_name("compose.py")
SECONDS = {
    "MIDI01.MID": (8, 10),
    "MIDI02.MID": (10, 40),
    "MIDI03.MID": (60, 120),
    "MIDI04.MID": (20, 60),
    "MIDI05.MID": (15, 40),
    "MIDI06.MID": (40, 120),
}
MAX_NOTES_PER_TRACK = 4000


def read_number(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def read_track(data):
    """Returns (tick, status, payload) for every event; running status is honoured."""
    events, pos, tick, running = [], 0, 0, None
    while pos < len(data):
        delta, pos = read_number(data, pos)
        tick += delta
        if data[pos] & 0x80:
            status = data[pos]
            pos += 1
        else:
            status = running
        if status == 0xFF:
            kind = data[pos]
            size, pos = read_number(data, pos + 1)
            events.append((tick, status, bytes([kind]) + data[pos:pos + size]))
            pos += size
        elif status in (0xF0, 0xF7):
            size, pos = read_number(data, pos)
            pos += size
        else:
            running = status
            size = 1 if status & 0xF0 in (0xC0, 0xD0) else 2
            events.append((tick, status, data[pos:pos + size]))
            pos += size
    return events


def read_smf(data):
    assert data[:4] == b"MThd", "no MThd header"
    size, fmt, count, division = struct.unpack(">IHHH", data[4:14])
    pos, tracks = 8 + size, []
    for _ in range(count):
        assert data[pos:pos + 4] == b"MTrk", "no MTrk chunk"
        (length,) = struct.unpack(">I", data[pos + 4:pos + 8])
        tracks.append(read_track(data[pos + 8:pos + 8 + length]))
        pos += 8 + length
    assert pos == len(data), "bytes after the last track"
    return fmt, division, tracks


def is_note_on(status, payload):
    return status & 0xF0 == 0x90 and payload[1] > 0


def is_note_off(status, payload):
    return status & 0xF0 == 0x80 or (status & 0xF0 == 0x90 and payload[1] == 0)


def seconds(tracks, division):
    tempos = sorted((tick, int.from_bytes(payload[1:], "big"))
                    for track in tracks for tick, status, payload in track
                    if status == 0xFF and payload[0] == 0x51)
    end = max(tick for track in tracks for tick, _, _ in track)
    total, at, per_quarter = 0.0, 0, 500_000
    for tick, tempo in tempos:
        total += (tick - at) * per_quarter / division
        at, per_quarter = tick, tempo
    return (total + (end - at) * per_quarter / division) / 1e6


class ComposeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folders = [tempfile.TemporaryDirectory() for _ in range(2)]
        for folder in cls.folders:
            subprocess.run([sys.executable, str(COMPOSE), folder.name], check=True)
        cls.files = {path.name: path.read_bytes() for path in Path(cls.folders[0].name).iterdir()}

    @classmethod
    def tearDownClass(cls):
        for folder in cls.folders:
            folder.cleanup()

    def test_writes_the_six_files(self):
        self.assertEqual(sorted(self.files), sorted(SECONDS))

    def test_output_is_the_same_every_run(self):
        again = {path.name: path.read_bytes() for path in Path(self.folders[1].name).iterdir()}
        self.assertEqual(again, self.files)

    def test_each_file_is_a_playable_smf(self):
        for name, data in sorted(self.files.items()):
            with self.subTest(name):
                fmt, division, tracks = read_smf(data)
                self.assertEqual((fmt, division), (1, 480))
                for track in tracks:
                    self.assertEqual(track[-1][1:], (0xFF, b"\x2f"), "track must close with end-of-track")
                events = [event for track in tracks for event in track]
                self.assertTrue(any(s == 0xFF and p[0] == 0x51 for _, s, p in events), "no tempo")
                self.assertTrue(any(s & 0xF0 == 0xC0 for _, s, _ in events), "no program change")

    def test_notes_use_several_channels_and_all_end(self):
        for name, data in sorted(self.files.items()):
            with self.subTest(name):
                _, _, tracks = read_smf(data)
                channels = set()
                for track in tracks:
                    sounding, count = {}, 0
                    for _, status, payload in track:
                        key = (status & 0x0F, payload[0]) if status < 0xF0 else None
                        if is_note_on(status, payload):
                            self.assertFalse(sounding.get(key), f"note {key} struck while sounding")
                            sounding[key] = True
                            channels.add(key[0])
                            count += 1
                        elif is_note_off(status, payload):
                            self.assertTrue(sounding.get(key), f"note {key} released while silent")
                            sounding[key] = False
                    self.assertFalse(any(sounding.values()), "a note never ends")
                    self.assertLessEqual(count, MAX_NOTES_PER_TRACK)
                self.assertGreater(len(channels), 1)

    def test_lengths_fit_their_use_in_the_game(self):
        for name, data in sorted(self.files.items()):
            with self.subTest(name):
                _, division, tracks = read_smf(data)
                low, high = SECONDS[name]
                self.assertTrue(low <= seconds(tracks, division) <= high,
                                f"{seconds(tracks, division):.1f} s is outside {low}-{high} s")


if __name__ == "__main__":
    unittest.main()


class LevelTest(unittest.TestCase):
    """'level' scales every part's volume (controller 7) by its decibels, and never past 127."""

    def volumes(self, level_line):
        sys.path.insert(0, str(COMPOSE.parent))
        import compose
        text = f"""tempo 120
meter 4/4
{level_line}
part a channel=1 program=1 volume=100
part b channel=2 program=1 volume=120
pattern p c4:1 |
section s
  a p
  b p
form s
"""
        _, _, tracks = read_smf(compose.midi(compose.parse(text)))
        return [payload[1] for track in tracks for _, status, payload in track
                if status & 0xF0 == 0xB0 and payload[0] == 7]

    def test_levels(self):
        for line, expected in (("", [100, 120]), ("level -6", [71, 85]), ("level 3", [119, 127])):
            with self.subTest(line):
                self.assertEqual(self.volumes(line), expected)
