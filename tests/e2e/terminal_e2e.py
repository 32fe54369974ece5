#!/usr/bin/env python3
"""The programs at a real terminal: each runs in a tmux pane of 80 x 25.

  terminal_e2e.py road PROGRAM        a whole default road typed with editing
                                      keys and a refused answer; the pane must
                                      show the scripted console's final screen
                                      for the same keys, and the terminal must
                                      be as it was
  terminal_e2e.py interrupt PROGRAM   the same keys cut short by Ctrl+C
  terminal_e2e.py fatal PROGRAM       the road to a printer that cannot be opened
  terminal_e2e.py signals PROGRAM     SIGTERM, SIGHUP, SIGSEGV and signals that
                                      nothing handles (SIGUSR1, SIGALRM) mid-run
  terminal_e2e.py small PROGRAM       a 70 x 20 terminal is refused
  terminal_e2e.py suspend PROGRAM     Ctrl+Z under an interactive shell, then fg
  terminal_e2e.py resize PROGRAM      the screen drawn again after resizes
  terminal_e2e.py redirected PROGRAM  Ctrl+C with the transcript to a file
  terminal_e2e.py dumb PROGRAM        Ctrl+C at a terminal in line mode (TERM=dumb)
  terminal_e2e.py hold PROGRAM        keys held while the terminal is too small

Every wait polls tmux until the expected text shows, with a timeout. Exits 77
(skipped) when tmux is missing.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 30.0
POLL = 0.05
SKIP = 77

# Keys as tmux names them and as the scripted console reads them.
KEY_BYTES = {
    "Enter": "\r", "Tab": "\t", "BSpace": "\x7f", "Escape": "\x1b", "C-c": "\x03", "C-z": "\x1a",
    "C-u": "\x15",
    "Left": "\x1b[D", "Right": "\x1b[C", "Home": "\x1b[H", "End": "\x1b[F",
    "IC": "\x1b[2~", "DC": "\x1b[3~", "C-Left": "\x1b[1;5D", "C-Right": "\x1b[1;5C",
    "C-End": "\x1b[1;5F",
}

# The first five answers of each program, each typed with editing keys so
# that it comes to the offered value; the first one is refused once.
EDITED = {
    "refl": [
        "abc", "Enter",                               # refused: not a number
        "x1", "Home", "DC", "End", "0", "Enter",      # R0/lambda "10"
        "13", "Left", "IC", ".", "Enter",             # R0/F "1.3", inserted
        "777", "Escape", "Enter",                     # blockage: erased, offered 0
        "Tab", "Enter",                               # feed kind: blanks, offered 1
        "6 5", "C-Left", "C-End", "BSpace", "Enter",  # M "6"
    ],
    "rect": [
        "abc", "Enter",                               # refused: not a number
        "x1", "Home", "DC", "End", "0", "Enter",      # size "10"
        "1 2", "C-Left", "C-End", "BSpace", "Enter",  # distribution "1"
        "1", "Home", "IC", "+", "Enter",              # DELTA "+1", inserted
        "777", "Escape", "Enter",                     # M: erased, offered 1
        "Tab", "Enter",                               # phase error: blanks, offered 0
    ],
}
EDITED_ANSWERS = 5  # the prompts that EDITED answers

ROADS = {
    # Four parameters, M, the two pauses, the efficiency menu, the step, the
    # chart's pause; print (4) and its two questions; the end (5).
    "refl": ["Enter"] * (10 - EDITED_ANSWERS) + ["4", "Enter", "Enter", "Enter", "5", "Enter"],
    # The E plane and the H plane, the chart, the menus; print (2), the end (3).
    "rect": ["Enter"] * (15 - EDITED_ANSWERS) + ["2", "Enter", "Enter", "Enter", "3", "Enter"],
}
# The first prompt of each program, shown once it has taken the terminal.
FIRST_PROMPT = "[ 10 ] ?"
SHELL_MARK = "AFTER-THE-PROGRAM"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def script_bytes(keys):
    return "".join(KEY_BYTES.get(key, key) for key in keys).encode()


class Pane:
    """A tmux server of our own with one pane running `command`."""

    def __init__(self, command, columns=80, rows=25):
        self.socket = "e2e-%d-%d" % (os.getpid(), int(time.monotonic() * 1000))
        self.env = dict(os.environ, LC_ALL="C.UTF-8")
        self.env.pop("TMUX", None)
        self.tmux("-f", "/dev/null", "new-session", "-d", "-s", "e2e", "-x", str(columns),
                  "-y", str(rows), command)
        self.tmux("set-option", "-g", "status", "off")

    def tmux(self, *args):
        result = subprocess.run(["tmux", "-u", "-L", self.socket] + list(args), env=self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        if result.returncode != 0 and args[0] not in ("kill-server",):
            fail("tmux %s: %s" % (" ".join(args), result.stderr.decode(errors="replace")))
        return result.stdout.decode("utf-8", errors="replace")

    def screen(self):
        lines = self.tmux("capture-pane", "-p", "-t", "e2e").split("\n")
        return [line.rstrip(" ") for line in lines[:-1]]

    def colour_screen(self):
        return self.tmux("capture-pane", "-p", "-e", "-t", "e2e").split("\n")

    def info(self, fmt):
        return self.tmux("display-message", "-p", "-t", "e2e", fmt).strip()

    def type(self, keys):
        for key in keys:
            if key in KEY_BYTES:
                self.tmux("send-keys", "-t", "e2e", key)
            else:
                self.tmux("send-keys", "-t", "e2e", "-l", key)

    def wait_for(self, condition, what):
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            screen = self.screen()
            if condition(screen):
                return screen
            time.sleep(POLL)
        fail("timed out waiting for %s; the pane shows:\n%s" % (what, "\n".join(self.screen())))

    def wait_for_text(self, text):
        return self.wait_for(lambda screen: any(text in line for line in screen), repr(text))

    def close(self):
        self.tmux("kill-server")


def wait_for_file(path):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if os.path.exists(path) and os.path.getsize(path) > 0:
            with open(path) as f:
                return f.read().strip()
        time.sleep(POLL)
    fail("timed out waiting for " + path)


class Run:
    """The program in a pane under a shell that records the terminal's
    settings before and after it, its exit status and its process id, and
    then writes a mark where the shell goes on."""

    def __init__(self, program, columns=80, rows=25, printer=None, redirect="", shell="sh",
                 errors_to_file=True):
        self.dir = tempfile.mkdtemp(prefix="e2e-")
        self.printer = printer or os.path.join(self.dir, "printer.prn")
        arguments = "--printer " + self.printer
        path = lambda name: os.path.join(self.dir, name)
        self.files = {name: path(name) for name in ("before", "after", "status", "pid", "stderr")}
        script = path("run.sh")
        with open(script, "w") as f:
            f.write(
                "stty -g > %(before)s\n"
                "sh -c 'echo $$ > %(pid)s; exec \"$0\" \"$@\"' %(program)s %(arguments)s"
                " %(errors)s %(redirect)s\n"
                "echo $? > %(status)s.tmp; mv %(status)s.tmp %(status)s\n"
                "stty -g > %(after)s\n"
                "printf '%(mark)s'\n"
                "exec sleep 600\n" % dict(self.files, program=program, arguments=arguments,
                                          mark=SHELL_MARK, redirect=redirect,
                                          errors="2> " + path("stderr") if errors_to_file else ""))
        self.pane = Pane(shell + " " + script, columns, rows)

    def status(self):
        return int(wait_for_file(self.files["status"]))

    def read(self, name):
        with open(self.files[name]) as f:
            return f.read()

    def expect_terminal_restored(self):
        """The settings as before, the scrolling region and the cursor as a
        shell expects them, and the shell's text in the terminal's own
        colours right below the program's last screen."""
        screen = self.pane.wait_for_text(SHELL_MARK)  # written after "after"
        if self.read("before") != self.read("after"):
            fail("terminal settings differ:\n before %s after  %s"
                 % (self.read("before"), self.read("after")))
        height = int(self.pane.info("#{pane_height}"))
        region = self.pane.info("#{scroll_region_upper} #{scroll_region_lower}")
        if region != "0 %d" % (height - 1):
            fail("scrolling region left at %s" % region)
        if self.pane.info("#{cursor_flag}") != "1":
            fail("cursor left hidden")
        coloured = [line for line in self.pane.colour_screen() if SHELL_MARK in line]
        before = coloured[0].split(SHELL_MARK)[0] if coloured else "?"
        for default in ("\x1b[39m", "\x1b[49m", "\x1b[0m", "\x1b[m"):
            before = before.replace(default, "")
        if before:
            fail("the shell's text is not in the terminal's own colours: %r" % coloured)
        return screen

    def close(self):
        self.pane.close()
        shutil.rmtree(self.dir, ignore_errors=True)


def final_screen(transcript):
    """The rows written after the last clearing: the rows that scrolled off
    since, then the final screen."""
    text = transcript.decode("utf-8")
    if "\f\n" in text:
        text = text.rsplit("\f\n", 1)[1]
    return text.split("\n")[:-1]


def expect_same_screen(program_screen, transcript_rows, at_least):
    """The pane's rows down to its last one that holds anything are the
    last rows of the transcript."""
    rows = list(program_screen)
    while rows and not rows[-1]:
        rows.pop()
    if len(rows) < at_least or len(rows) > len(transcript_rows):
        fail("the pane shows %d rows, the scripted final screen %d:\n%s\n---\n%s"
             % (len(rows), len(transcript_rows), "\n".join(rows), "\n".join(transcript_rows)))
    expected = transcript_rows[-len(rows):]
    if os.environ.get("E2E_VERBOSE"):
        print("the pane's %d rows, as scripted:\n%s" % (len(rows), "\n".join(rows)))
    for number, (got, want) in enumerate(zip(rows, expected), start=1):
        if got != want:
            fail("row %d differs:\n pane:     %r\n scripted: %r\nthe pane:\n%s"
                 % (number, got, want, "\n".join(rows)))


def scripted(program, keys, printer):
    result = subprocess.run([program, "--printer", printer], input=script_bytes(keys),
                            stdout=subprocess.PIPE, env=dict(os.environ, LC_ALL="C.UTF-8"),
                            check=False, timeout=TIMEOUT)
    return result.returncode, final_screen(result.stdout)


def program_kind(program):
    name = os.path.basename(program)
    if name not in ROADS:
        fail("no road for " + name)
    return name


def test_road(program):
    kind = program_kind(program)
    keys = EDITED[kind] + ROADS[kind]
    run = Run(program)
    try:
        run.pane.wait_for_text(FIRST_PROMPT)
        run.pane.type(keys)
        status = run.status()
        screen = run.expect_terminal_restored()
        scripted_status, rows = scripted(program, keys, os.path.join(run.dir, "scripted.prn"))
        if status != 0 or scripted_status != 0:
            fail("exit status %d at the terminal, %d scripted" % (status, scripted_status))
        mark_row = next(i for i, line in enumerate(screen) if SHELL_MARK in line)
        expect_same_screen(screen[:mark_row], rows, at_least=min(len(rows), 25))
        # The edited answers came to the offered values: the report is the
        # one of the plain default road, where only Enter answers them.
        plain = os.path.join(run.dir, "plain.prn")
        scripted(program, ["Enter"] * EDITED_ANSWERS + ROADS[kind], plain)
        with open(run.printer, "rb") as got, open(plain, "rb") as want:
            printed, expected = got.read(), want.read()
        if not expected or printed != expected:
            fail("the printed report differs from the default road's (%d and %d bytes)"
                 % (len(printed), len(expected)))
    finally:
        run.close()


def stopped_run(program, keys, status_wanted, printer=None):
    """A run that ends in the fatal stop's "Hit any key" (the interrupt key or
    a failure): the pane must show the scripted console's final screen."""
    run = Run(program, printer=printer)
    try:
        run.pane.wait_for_text(FIRST_PROMPT)
        run.pane.type(keys)
        run.pane.wait_for_text("Hit any key to return to system")
        # Keys typed during the fatal stop's short pause are dropped: the key
        # is typed again until the program has ended.
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(run.files["status"]) and time.monotonic() < deadline:
            run.pane.type(["x"])
            wait_until = time.monotonic() + 1.0
            while not os.path.exists(run.files["status"]) and time.monotonic() < wait_until:
                time.sleep(POLL)
        status = run.status()
        screen = run.expect_terminal_restored()
        scripted_status, rows = scripted(program, keys + ["x"], run.printer)
        if status != status_wanted or scripted_status != status_wanted:
            fail("exit status %d at the terminal, %d scripted" % (status, scripted_status))
        mark_row = next(i for i, line in enumerate(screen) if SHELL_MARK in line)
        expect_same_screen(screen[:mark_row], rows, at_least=min(20, len(rows)))
        return screen
    finally:
        run.close()


def test_interrupt(program):
    screen = stopped_run(program, EDITED[program_kind(program)] + ["12", "C-c"], 130)
    if not any("*Break*" in line for line in screen):
        fail("no *Break* on the screen")


def test_fatal(program):
    """The road up to its report, with a printer that cannot be opened."""
    kind = program_kind(program)
    keys = EDITED[kind] + ROADS[kind]
    screen = stopped_run(program, keys, 1, printer="/nonexistent-e2e-directory/printer.prn")
    if not any("Device unavailable" in line for line in screen):
        fail("no Device unavailable on the screen")


def test_signals(program):
    for name, number in (("TERM", 15), ("HUP", 1), ("SEGV", 11), ("USR1", 10), ("ALRM", 14)):
        run = Run(program)
        try:
            run.pane.wait_for_text(FIRST_PROMPT)
            run.pane.type(["12"])
            run.pane.wait_for_text(FIRST_PROMPT + " 12")
            os.kill(int(wait_for_file(run.files["pid"])), number)
            status = run.status()
            if status != 128 + number:
                fail("exit status %d after SIG%s" % (status, name))
            screen = run.expect_terminal_restored()
            if not any(FIRST_PROMPT + " 12" in line for line in screen):
                fail("the last screen is gone after SIG%s:\n%s" % (name, "\n".join(screen)))
        finally:
            run.close()


def test_small(program):
    run = Run(program, columns=70, rows=20)
    try:
        status = run.status()
        error = run.read("stderr")
        if status != 2 or "80 columns and 24 rows" not in error:
            fail("a 70 x 20 terminal gave status %d and %r" % (status, error))
        run.expect_terminal_restored()
    finally:
        run.close()


def expect_screen_handed_back(pane, what):
    region = pane.info("#{scroll_region_upper} #{scroll_region_lower}")
    if region != "0 %d" % (int(pane.info("#{pane_height}")) - 1):
        fail("scrolling region left at %s %s" % (region, what))
    if pane.info("#{cursor_flag}") != "1":
        fail("cursor left hidden " + what)


def test_suspend(program):
    work = tempfile.mkdtemp(prefix="e2e-")
    pane = Pane("env PS1='$ ' bash --norc --noprofile -i")
    try:
        pane.wait_for_text("$")
        pane.type(["%s --printer %s/printer.prn" % (program, work), "Enter"])
        pane.wait_for_text(FIRST_PROMPT)
        pane.type(["12"])
        pane.wait_for_text(FIRST_PROMPT + " 12")
        pane.type(["C-z"])
        pane.wait_for_text("Stopped")
        expect_screen_handed_back(pane, "while stopped")
        pane.type(["fg", "Enter"])
        # Drawn in full again: the shell's lines are gone, the answer is back.
        pane.wait_for(lambda screen: not any("Stopped" in line for line in screen)
                      and any(FIRST_PROMPT + " 12" in line for line in screen), "the redraw")
        pane.type(["BSpace", "3", "Enter"])
        pane.wait_for_text("[ 1.3 ] ?")
        # The line editor works on: 13 was accepted as the first answer.
        if not any(FIRST_PROMPT + " 13" in line for line in pane.screen()):
            fail("the answer after the suspension is not shown:\n" + "\n".join(pane.screen()))
        pane.type(["C-c"])
        pane.wait_for_text("Hit any key to return to system")
        # A key until the shell is back (keys in the fatal stop's pause are
        # dropped); what reaches the shell is wiped with Ctrl+U.
        deadline = time.monotonic() + TIMEOUT
        while not any(line.startswith("$") for line in pane.screen()[-3:]):
            if time.monotonic() > deadline:
                fail("the shell did not come back:\n" + "\n".join(pane.screen()))
            pane.type(["x"])
            time.sleep(0.5)
        pane.type(["C-u", "echo STATUS=$?", "Enter"])
        pane.wait_for_text("STATUS=")
        if not any("STATUS=130" in line for line in pane.screen()):
            fail("no exit status 130 after the suspension:\n" + "\n".join(pane.screen()))
        expect_screen_handed_back(pane, "at the end")
    finally:
        pane.close()
        shutil.rmtree(work, ignore_errors=True)


def test_resize(program):
    run = Run(program)
    try:
        run.pane.wait_for_text(FIRST_PROMPT)
        run.pane.type(["12"])
        before = run.pane.wait_for_text(FIRST_PROMPT + " 12")
        run.pane.tmux("resize-window", "-t", "e2e", "-x", "70", "-y", "20")
        run.pane.wait_for_text("The terminal is smaller than 80 columns by 24 rows")
        run.pane.tmux("resize-window", "-t", "e2e", "-x", "100", "-y", "30")
        after = run.pane.wait_for(lambda screen: screen[:25] == before, "the screen drawn again")
        if any(after[25:]):
            fail("rows below the screen are not empty:\n" + "\n".join(after))
        run.pane.type(["C-c"])
        run.pane.wait_for_text("Hit any key to return to system")
        while not os.path.exists(run.files["status"]):
            run.pane.type(["x"])
            time.sleep(0.5)
        if run.status() != 130:
            fail("exit status %d" % run.status())
        run.expect_terminal_restored()
    finally:
        run.close()


def test_redirected(program):
    """Keys from the terminal in its line mode, the transcript to a file:
    Ctrl+C is the interrupt key, as in a script, not the end of the process.
    Under bash, which goes on after a command that has handled the SIGINT.
    The key that the end waits for is asked for on the terminal."""
    run = Run(program, redirect='> "$(dirname "$0")/out.txt"', shell="bash",
              errors_to_file=False)
    try:
        wait_for_file(run.files["pid"])
        time.sleep(0.5)  # the program reads its first key
        run.pane.type(["C-c"])
        run.pane.wait_for_text("press a key to end the run")
        run.pane.type(["x", "Enter"])  # the fatal stop's key
        status = run.status()
        run.expect_terminal_restored()
        with open(os.path.join(run.dir, "out.txt"), "rb") as f:
            transcript = f.read()
        scripted_run = subprocess.run([program, "--printer", run.printer], input=b"\x03x",
                                      stdout=subprocess.PIPE, check=False, timeout=TIMEOUT,
                                      env=dict(os.environ, LC_ALL="C.UTF-8"))
        if status != 130:
            fail("exit status %d" % status)
        if transcript != scripted_run.stdout:
            fail("the transcript differs from the scripted one:\n%r\n%r"
                 % (transcript, scripted_run.stdout))
    finally:
        run.close()


def test_dumb(program):
    """A terminal that the program cannot draw on (TERM=dumb): the line mode,
    where Ctrl+C is the interrupt key all the same: the run ends as at any
    interrupt, not by the signal."""
    run = Run("env TERM=dumb " + program, shell="bash")
    try:
        run.pane.wait_for_text(FIRST_PROMPT)
        run.pane.type(["C-c"])
        run.pane.wait_for_text("Hit any key to return to system")
        run.pane.type(["x", "Enter"])
        status = run.status()
        if status != 130:
            fail("exit status %d" % status)
        run.expect_terminal_restored()
    finally:
        run.close()


def test_hold(program):
    """Keys typed while the terminal is too small wait until it is large
    enough: the whole road typed then prints nothing before the resize,
    and the same report after it."""
    kind = program_kind(program)
    road = ["Enter"] * EDITED_ANSWERS + ROADS[kind]
    run = Run(program)
    try:
        run.pane.wait_for_text(FIRST_PROMPT)
        run.pane.tmux("resize-window", "-t", "e2e", "-x", "70", "-y", "20")
        run.pane.wait_for_text("The terminal is smaller than 80 columns by 24 rows")
        run.pane.type(road)
        time.sleep(1.0)
        if os.path.exists(run.files["status"]) or (
                os.path.exists(run.printer) and os.path.getsize(run.printer) > 0):
            fail("keys were acted on while the terminal was too small")
        run.pane.tmux("resize-window", "-t", "e2e", "-x", "80", "-y", "25")
        status = run.status()
        run.expect_terminal_restored()
        plain = os.path.join(run.dir, "plain.prn")
        scripted(program, road, plain)
        with open(run.printer, "rb") as got, open(plain, "rb") as want:
            if status != 0 or got.read() != want.read():
                fail("status %d, or the report differs from the default road's" % status)
    finally:
        run.close()


def main():
    tests = ("road", "interrupt", "fatal", "signals", "small", "suspend", "resize", "redirected",
             "dumb", "hold")
    if len(sys.argv) != 3 or sys.argv[1] not in tests:
        print(__doc__)
        return 2
    if shutil.which("tmux") is None:
        print("SKIP: tmux is not installed (apt-get install tmux)")
        return SKIP
    program = os.path.abspath(sys.argv[2])
    globals()["test_" + sys.argv[1]](program)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
