#!/usr/bin/python3
"""Bytes per screen change, CORVALE's painter beside ncurses, in an 80 x 25 pseudo-terminal.

For each of eight changes (the title screen to the main menu, the main menu to three module menus,
F1 help and back, F2 to the results of a 2 x 2 table, a highlight move) the programs run under
TERM=xterm-256color and the bytes they write for the change are counted. The screens before and
after, as a terminal emulator (pyte) shows them, are then drawn by a small curses program (this
script with --curses) in a pseudo-terminal of its own: it draws the before screen, refreshes, and
on a key draws the after screen; the bytes of that second refresh are ncurses' figure (for a new
module program, the after screen drawn from a cleared screen). After every change the screen
CORVALE left is also checked against a full repaint sent to a fresh emulator, and the curses
program's screen against CORVALE's.

Targets: CORVALE's bytes no more than ncurses' for each change; the highlight move no more than
1.2 times the bytes of the changed cells' characters plus one cursor address per run of them.
The table is printed; the script ends with status 1 when a target is missed.

Usage: bench/paint_bench.py BIN_DIR   (BIN_DIR holds launcher, Z61SEG1.EXE, Z61SEG2.EXE)
"""
import json
import os
import shutil
import signal
import sys

import pyte

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from launcher_bench import COLS, ROWS, Terminal, programs_copied  # noqa: E402

QUIET = 0.3  # seconds without output that end a change
COLOURS = ["black", "red", "green", "brown", "blue", "magenta", "cyan", "white"]


def snapshot(screen):
    """The screen as rows of (character, fg, bg, bold, reverse), and the cursor."""
    rows = [[(c.data, c.fg, c.bg, c.bold, c.reverse) for c in (screen.buffer[r][x] for x in range(COLS))]
            for r in range(ROWS)]
    return {"cells": rows, "cursor": [screen.cursor.y, screen.cursor.x, not screen.cursor.hidden]}


def same_look(a, b):
    if a[0] != b[0] or a[2] != b[2] or a[4] != b[4]:
        return False
    return a[0] == " " or (a[1] == b[1] and a[3] == b[3])


def differences(a, b):
    return [(r, x) for r in range(ROWS) for x in range(COLS) if not same_look(a["cells"][r][x], b["cells"][r][x])]


def every_cell_stored(screen):
    """pyte stores only cells written to, and its erases pass over the others: with every cell
    stored, an erase fills them all in the colour in force, as on the real terminal (bce)."""
    for y in range(ROWS):
        line = screen.buffer[y]
        for x in range(COLS):
            line[x] = screen.default_char
    return screen


class Program(Terminal):
    def __init__(self, argv, cwd):
        super().__init__(argv, cwd)
        every_cell_stored(self.screen)

    def change(self, keys, done):
        """Sends keys, reads until done() holds and the output is quiet; gives the bytes written."""
        before = self.received
        self.send(keys)
        self.read_until(done, quiet=QUIET)
        return self.received - before

    def repaint_check(self, name):
        """A full repaint (as after a resize) drawn on a fresh emulator must show the same screen."""
        shown = snapshot(self.screen)
        fresh = every_cell_stored(pyte.Screen(COLS, ROWS))
        fresh_stream = pyte.ByteStream(fresh)
        original_feed = self.stream.feed

        def feed_both(data):
            original_feed(data)
            fresh_stream.feed(data)
        self.stream.feed = feed_both
        os.killpg(self.pid, signal.SIGWINCH)
        self.read_until(lambda: True, quiet=QUIET)
        self.stream.feed = original_feed
        wrong = differences(shown, snapshot(fresh))
        if wrong:
            r, x = wrong[0]
            raise RuntimeError(f"{name}: the painted screen differs from a full repaint at {wrong[:5]}: "
                               f"{shown['cells'][r][x]} painted, {snapshot(fresh)['cells'][r][x]} repainted")


def curses_main(path):
    """The curses side: draws the before screen, then on a key the after one."""
    import curses
    import locale
    locale.setlocale(locale.LC_ALL, "")
    with open(path) as f:
        job = json.load(f)

    def run(stdscr):
        curses.start_color()
        curses.use_default_colors()
        curses.raw()
        pairs = {}

        def attr_of(fg, bg, bold, reverse):
            f = -1 if fg == "default" else COLOURS.index(fg) + (8 if bold else 0)
            b = -1 if bg == "default" else COLOURS.index(bg)
            if (f, b) not in pairs:
                pairs[(f, b)] = len(pairs) + 1
                curses.init_pair(pairs[(f, b)], f, b)
            return curses.color_pair(pairs[(f, b)]) | (curses.A_REVERSE if reverse else 0)

        def draw(shot):
            for r, row in enumerate(shot["cells"]):
                for x, (ch, fg, bg, bold, reverse) in enumerate(row):
                    try:
                        stdscr.addstr(r, x, ch, attr_of(fg, bg, bold, reverse))
                    except curses.error:
                        pass  # the bottom right cell: written, the cursor cannot move past it
            y, x, visible = shot["cursor"]
            curses.curs_set(1 if visible else 0)
            stdscr.move(y, x)

        if job["before"] is None:
            stdscr.refresh()
        else:
            draw(job["before"])
            stdscr.refresh()
        stdscr.getch()
        if job["before"] is None:
            stdscr.clearok(True)
        draw(job["after"])
        stdscr.refresh()
        stdscr.getch()

    curses.wrapper(run)


def ncurses_bytes(before, after, work):
    """The bytes of the curses program's refresh from before (None: a cleared screen) to after."""
    path = os.path.join(work, "curses-job.json")
    with open(path, "w") as f:
        json.dump({"before": before, "after": after}, f)
    t = Program([sys.executable, os.path.abspath(__file__), "--curses", path], work)
    t.read_until(lambda: True, quiet=QUIET)
    sent = t.change(b" ", lambda: True)
    shown = snapshot(t.screen)
    wrong = differences(after, shown)
    t.send(b" ")
    t.end()
    if wrong:
        raise RuntimeError(f"the curses program drew a different screen at {wrong[:5]}")
    return sent


def run_changes(work):
    t = Program(["./launcher"], work)
    row = t.row
    screen_has = lambda text: any(text in line for line in t.screen.display)
    t.read_until(lambda: "Press any key to continue..." in row(23), quiet=QUIET)
    changes = []

    def measure(name, keys, done, from_blank=False):
        before = snapshot(t.screen)
        sent = t.change(keys, done)
        after = snapshot(t.screen)
        t.repaint_check(name)
        changes.append((name, sent, None if from_blank else before, after))

    main_menu = lambda: "[ CORVALE ]" in row(1) and "Quit" in row(16)
    measure("title screen to main menu", b" ", lambda: main_menu() and "Analysis of tables" in row(24))
    for key, title, shown in [(b"b", "Biostatistics", "Linear Regression Analysis"),
                              (b"d", "Decision analysis", "Create new data set"),
                              (b"c", "Clinical Trials", "Randomize a patient")]:
        measure(f"main menu to {title} (new process)", key,
                lambda: title in row(1) and screen_has(shown), from_blank=True)
        t.change(b"\x1b", lambda: main_menu())
    t.change(b"b", lambda: "Biostatistics" in row(1) and screen_has("Linear Regression Analysis"))
    measure("F1 help", b"\x1bOP", lambda: screen_has("Press any key"))
    measure("Esc back from help", b"\x1b", lambda: not screen_has("Press any key") and screen_has("Quit"))
    t.change(b"\r", lambda: "Table" in row(1) and screen_has("Create new data set"))
    t.change(b"\r", lambda: screen_has("Analysis title"))
    for text in ["Flu vaccine", "2", "2", "Vaccine", "Flu", "Yes", "No", "Ill", "Well", "10", "20", "5"]:
        t.change(text.encode() + b"\r", lambda: True)
    t.change(b"40", lambda: True)
    measure("F2 to the results of a 2 x 2 table", b"\x1bOQ", lambda: screen_has("Odds ratio"))
    t.change(b"\x1b", lambda: True)
    t.end()

    t = Program(["./launcher"], work)
    t.read_until(lambda: "Press any key to continue..." in t.row(23), quiet=QUIET)
    t.change(b" ", lambda: "Analysis of tables" in t.row(24))
    before = snapshot(t.screen)
    sent = t.change(b"\x1b[B", lambda: "Decision trees" in t.row(24))
    after = snapshot(t.screen)
    t.repaint_check("highlight move")
    changes.append(("a highlight move (Down)", sent, before, after))
    t.end()
    return changes


def move_bytes(r, x):
    return len(f"\x1b[{r + 1};{x + 1}H")


def highlight_allowance(before, after):
    changed = set(differences(before, after))
    cell_bytes = sum(len(after["cells"][r][x][0].encode()) for r, x in changed)
    runs = [(r, x) for r, x in sorted(changed) if (r, x - 1) not in changed]
    return 1.2 * cell_bytes + sum(move_bytes(r, x) for r, x in runs), len(changed)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--curses":
        curses_main(sys.argv[2])
        return 0
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    work = programs_copied(bin_dir, "corvale-paint-bench-")
    try:
        changes = run_changes(work)
        rows = []
        for name, sent, before, after in changes:
            rows.append((name, sent, ncurses_bytes(before, after, work), before, after))
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"terminal {COLS} x {ROWS}, TERM=xterm-256color; bytes written for each change")
    print(f"{'change':<48} {'CORVALE':>8} {'ncurses':>8}  target")
    ok = True
    for name, sent, theirs, before, after in rows:
        met = sent <= theirs
        note = f"<= {theirs}"
        if before is not None and name.startswith("a highlight move"):
            allowance, cells = highlight_allowance(before, after)
            met = met and sent <= allowance
            note += f" and <= {allowance:.0f} (1.2 x the bytes of {cells} changed cells + a move per run)"
        ok = ok and met
        print(f"{name:<48} {sent:>8} {theirs:>8}  {note}: {'met' if met else 'MISSED'}")
    print("all targets met" if ok else "a target was MISSED")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
