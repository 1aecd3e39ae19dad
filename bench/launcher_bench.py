#!/usr/bin/python3
"""Launcher drawing costs in an 80 x 25 pseudo-terminal, beside dialog(1) drawing the same menu.

Measures, over a number of runs:
  * the time from exec to the first complete frame (the launcher's title screen; dialog's menu);
  * the bytes the launcher writes for one highlight move (Down in the main menu) against the
    bytes of the cells that move changes (two per cell, character and attribute, as in video
    memory), the cells being counted on a terminal emulator (pyte).
  * the time from exec to the first complete frame of the two module programs (Z61SEG1's
    Biostatistics menu, Z61SEG2's Meta-analysis menu, started as the launcher starts them).
Targets: a highlight move sends at most twice the bytes of the cells it changes; the launcher's
and each module's first frame come in under 20 ms and take at most 0.8 of dialog's in the same
run (medians).

Usage: bench/launcher_bench.py BIN_DIR [RUNS]   (BIN_DIR holds launcher, Z61SEG1.EXE, Z61SEG2.EXE)
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time

import pyte

ROWS, COLS = 25, 80
LIMIT = 20.0  # seconds to wait for any one screen
ITEMS = [("B", "Biostatistics"), ("D", "Decision analysis"), ("C", "Clinical trials"),
         ("M", "Meta-analysis"), ("L", "Literature searches"), ("Q", "Quit")]


class Terminal:
    """A program on a pseudo-terminal of 80 x 25, its output fed to a terminal emulator."""

    def __init__(self, argv, cwd):
        self.screen = pyte.Screen(COLS, ROWS)
        self.stream = pyte.ByteStream(self.screen)
        env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.start = time.perf_counter()
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            os.chdir(cwd)
            os.execvpe(argv[0], argv, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
        self.received = 0

    def row(self, number):
        return self.screen.display[number]

    def read_until(self, done, quiet=0.0):
        """Reads output until done() holds, then until quiet seconds pass without output.
        Gives the time done() first held, from the start."""
        deadline = time.perf_counter() + LIMIT
        reached = None
        while True:
            if reached is None and done():
                reached = time.perf_counter() - self.start
                if quiet <= 0:
                    return reached
            now = time.perf_counter()
            if now > deadline:
                raise RuntimeError("screen not reached:\n" + "\n".join(self.screen.display))
            wait = quiet if reached is not None else deadline - now
            ready, _, _ = select.select([self.fd], [], [], wait)
            if not ready:
                if reached is not None:
                    return reached
                continue
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                data = b""
            if not data:
                if reached is not None:
                    return reached
                raise RuntimeError("program ended:\n" + "\n".join(self.screen.display))
            self.received += len(data)
            self.stream.feed(data)

    def send(self, data):
        os.write(self.fd, data)

    def end(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            while os.read(self.fd, 65536):
                pass
        except OSError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def cells(screen):
    return [[(c.data, c.fg, c.bg, c.reverse, c.bold) for c in (screen.buffer[r][x] for x in range(COLS))]
            for r in range(ROWS)]


def changed_cells(before, after):
    return sum(1 for r in range(ROWS) for x in range(COLS) if before[r][x] != after[r][x])


def launcher_run(work):
    t = Terminal(["./launcher"], work)
    title = lambda: ("Press any key to continue..." in t.row(23) and "\u2514" in t.row(20)
                     and (t.screen.cursor.y, t.screen.cursor.x) == (23, 54))
    first = t.read_until(title)
    t.send(b" ")
    t.read_until(lambda: "Analysis of tables" in t.row(24) and "Quit" in t.row(16), quiet=0.2)
    before = cells(t.screen)
    sent_before = t.received
    t.send(b"\x1b[B")  # Down
    t.read_until(lambda: "Decision trees" in t.row(24), quiet=0.2)
    move_bytes = t.received - sent_before
    move_cells = changed_cells(before, cells(t.screen))
    t.send(b"q")
    t.end()
    return first, move_bytes, move_cells


def module_run(work, program, argument, shown):
    t = Terminal([("./" + program).encode(), argument], work)
    first = t.read_until(lambda: shown in "\n".join(t.screen.display) and "Quit" in "\n".join(t.screen.display))
    t.send(b"\x1b")
    t.end()
    return first


# Each as the launcher starts it: Z61SEG1 with the Biostatistics code byte, Z61SEG2 with "4".
MODULES = [("Z61SEG1.EXE", bytes([0xB1]), "Sample size and power"),
           ("Z61SEG2.EXE", b"4", "Estimates with confidence limits")]


def dialog_run(work):
    argv = ["dialog", "--menu", "CORVALE", str(ROWS), str(COLS), "6"]
    for key, label in ITEMS:
        argv += [key, label]
    t = Terminal(argv, work)
    menu = lambda: all(label in "\n".join(t.screen.display) for _, label in ITEMS) and "Cancel" in "\n".join(
        t.screen.display)
    first = t.read_until(menu)
    t.end()
    return first


def programs_copied(bin_dir, prefix):
    """A fresh directory holding copies of the programs (and help files) of bin_dir."""
    work = tempfile.mkdtemp(prefix=prefix)
    for name in os.listdir(bin_dir):
        path = os.path.join(bin_dir, name)
        if os.path.isfile(path):
            shutil.copy2(path, work)
    return work


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    work = programs_copied(bin_dir, "corvale-bench-")
    try:
        launcher_first, dialog_first, moves = [], [], []
        module_first = {m[0]: [] for m in MODULES}
        for _ in range(runs):  # interleaved, so all see the same machine load
            first, move_bytes, move_cells = launcher_run(work)
            launcher_first.append(first * 1000)
            moves.append((move_bytes, move_cells))
            dialog_first.append(dialog_run(work) * 1000)
            for program, code, shown in MODULES:
                module_first[program].append(module_run(work, program, code, shown) * 1000)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    move_bytes, move_cells = max(moves)
    cell_bytes = 2 * move_cells
    l_med, d_med = statistics.median(launcher_first), statistics.median(dialog_first)
    print(f"runs: {runs}, terminal {COLS} x {ROWS}, TERM=xterm-256color")
    print(f"highlight move (Down): {move_bytes} bytes sent, {move_cells} cells changed = {cell_bytes} cell bytes, "
          f"ratio {move_bytes / cell_bytes:.2f} (target <= 2.00)")
    print(f"first frame, launcher: median {l_med:.2f} ms, min {min(launcher_first):.2f}, "
          f"max {max(launcher_first):.2f} (target < 20 ms)")
    print(f"first frame, dialog:   median {d_med:.2f} ms, min {min(dialog_first):.2f}, max {max(dialog_first):.2f}")
    ok_move = move_bytes <= 2 * cell_bytes
    ok_first = l_med < 20.0 and l_med <= 0.8 * d_med
    print(f"first frame, launcher / dialog: {l_med / d_med:.2f} (target <= 0.80)")
    for program, _, _ in MODULES:
        m_med = statistics.median(module_first[program])
        print(f"first frame, {program}: median {m_med:.2f} ms, {m_med / d_med:.2f} of dialog's (target <= 0.80)")
        ok_first = ok_first and m_med < 20.0 and m_med <= 0.8 * d_med
    print(f"highlight move target: {'met' if ok_move else 'MISSED'}; "
          f"first frame target: {'met' if ok_first else 'MISSED'}")
    return 0 if ok_move and ok_first else 1


if __name__ == "__main__":
    sys.exit(main())
