"""The printer's waits and terminals at a real terminal (a tmux pane, with
the helpers of tests/e2e/terminal_e2e.py):

  tty      --printer /dev/tty at the terminal, and another terminal as the
           printer of a scripted run: both terminals' settings as before.
  fifo     a FIFO without a reader, and one whose reader takes nothing: each
           wait is told on the screen and the interrupt key ends it.
  command  a command that does not read: the wait at the end of the report
           is told and the interrupt key ends it; the program then waits for
           the command, says so, and a second interrupt key ends it.

Usage: printer_terminal_e2e.py KIND PROGRAM (REFL's keys). Exits 77 when
tmux is missing.
"""
import fcntl
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import termios
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import terminal_e2e as e2e  # noqa: E402

F_SETPIPE_SZ = 1031

# REFL's default road up to the print and its first sheet: the four
# parameters, M, the pauses, the menus; print (4) and its first question.
TO_THE_PRINT = ["Enter"] * 10 + ["4", "Enter", "Enter"]
# The second sheet and the end.
THE_REST = ["Enter", "5", "Enter"]


class JobRun(e2e.Run):
    """e2e.Run under a shell with job control, as at an interactive shell:
    the program is a process group of its own in the foreground, so that
    an interrupt key in cooked mode reaches the program and not the shell."""

    def __init__(self, program, printer):
        self.dir = tempfile.mkdtemp(prefix="e2e-")
        self.printer = printer
        self.files = {name: os.path.join(self.dir, name)
                      for name in ("before", "after", "status", "pid", "stderr")}
        script = os.path.join(self.dir, "run.sh")
        with open(script, "w") as f:
            f.write(
                "set -m\n"
                "stty -g > %(before)s\n"
                "sh -c 'echo $$ > %(pid)s; exec \"$0\" \"$@\"' %(program)s --printer %(printer)s"
                " 2> %(stderr)s\n"
                "echo $? > %(status)s.tmp; mv %(status)s.tmp %(status)s\n"
                "stty -g > %(after)s\n"
                "printf '%(mark)s'\n"
                "exec sleep 600\n" % dict(self.files, program=program, printer=printer,
                                          mark=e2e.SHELL_MARK))
        self.pane = e2e.Pane("sh " + script)


def end_with_any_key(run):
    run.pane.wait_for_text("Hit any key to return to system")
    deadline = time.monotonic() + e2e.TIMEOUT
    while not os.path.exists(run.files["status"]) and time.monotonic() < deadline:
        run.pane.type(["x"])
        time.sleep(0.5)


def test_tty(program):
    run = e2e.Run(program, printer="/dev/tty")
    try:
        run.pane.wait_for_text(e2e.FIRST_PROMPT)
        run.pane.type(TO_THE_PRINT + THE_REST)
        if run.status() != 0:
            e2e.fail("exit status %d with /dev/tty as the printer" % run.status())
        run.expect_terminal_restored()
    finally:
        run.close()

    # A scripted run whose printer is another terminal.
    master, slave = os.openpty()
    try:
        before = termios.tcgetattr(slave)
        taken = []
        reader = threading.Thread(target=lambda: drain(master, taken), daemon=True)
        reader.start()
        result = subprocess.run([program, "--printer", os.ttyname(slave)],
                                input=e2e.script_bytes(TO_THE_PRINT + THE_REST),
                                stdout=subprocess.DEVNULL, timeout=e2e.TIMEOUT, check=False)
        if result.returncode != 0:
            e2e.fail("exit status %d with a terminal as the printer" % result.returncode)
        if termios.tcgetattr(slave) != before:
            e2e.fail("the printer terminal's settings were not restored")
    finally:
        os.close(slave)
        os.close(master)


def drain(fd, taken):
    try:
        while True:
            data = os.read(fd, 4096)
            if not data:
                return
            taken.append(data)
    except OSError:
        return


def test_fifo(program):
    directory = tempfile.mkdtemp(prefix="e2e-fifo-")
    fifo = os.path.join(directory, "printer.fifo")
    os.mkfifo(fifo)
    run = e2e.Run(program, printer=fifo)
    try:
        run.pane.wait_for_text(e2e.FIRST_PROMPT)
        run.pane.type(TO_THE_PRINT)
        run.pane.wait_for_text("waiting for a reader of the printer FIFO")
        started = time.monotonic()
        run.pane.type(["C-c"])
        run.pane.wait_for_text("*Break*")
        if time.monotonic() - started > 3:
            e2e.fail("the interrupt key did not end the wait for a reader")
        end_with_any_key(run)
        if run.status() != 130:
            e2e.fail("exit status %d after the interrupt key" % run.status())
        run.expect_terminal_restored()
    finally:
        run.close()

    # A FIFO whose reader takes nothing (the test holds it, full): the
    # write waits, is told, and the interrupt key ends it.
    held = os.open(fifo, os.O_RDWR | os.O_NONBLOCK)
    try:
        fcntl.fcntl(held, F_SETPIPE_SZ, 4096)
        try:
            while True:
                os.write(held, b"x" * 4096)
        except BlockingIOError:
            pass
        run = e2e.Run(program, printer=fifo)
        try:
            run.pane.wait_for_text(e2e.FIRST_PROMPT)
            run.pane.type(TO_THE_PRINT)
            run.pane.wait_for_text("waiting for the printer to take the report")
            run.pane.type(["C-c"])
            run.pane.wait_for_text("*Break*")
            end_with_any_key(run)
            if run.status() != 130:
                e2e.fail("exit status %d after the interrupt key in a write" % run.status())
            run.expect_terminal_restored()
        finally:
            run.close()
    finally:
        os.close(held)
        shutil.rmtree(directory, ignore_errors=True)


def test_command(program):
    run = JobRun(program, printer=shlex.quote("|exec sleep 100"))
    try:
        run.pane.wait_for_text(e2e.FIRST_PROMPT)
        run.pane.type(TO_THE_PRINT + THE_REST)
        run.pane.wait_for_text("waiting for the printer to take the report")
        run.pane.type(["C-c"])
        run.pane.wait_for_text("Hit any key to return to system")
        # The key is typed again until the terminal is handed back and the
        # program waits for the command (keys typed then are echoed).
        deadline = time.monotonic() + e2e.TIMEOUT
        while "waiting for the printer command to end" not in run.read("stderr"):
            if time.monotonic() > deadline:
                e2e.fail("no word of the wait for the command: %r" % run.read("stderr"))
            run.pane.type(["x"])
            time.sleep(0.5)
        started = time.monotonic()
        run.pane.type(["C-c"])
        status = run.status()
        if time.monotonic() - started > 5:
            e2e.fail("the second interrupt key did not end the command")
        if status != 130:
            e2e.fail("exit status %d" % status)
        run.pane.wait_for_text(e2e.SHELL_MARK)
        if run.read("before") != run.read("after"):
            e2e.fail("terminal settings differ")
    finally:
        run.close()


def main():
    tests = ("tty", "fifo", "command")
    if len(sys.argv) != 3 or sys.argv[1] not in tests:
        print(__doc__)
        return 2
    if shutil.which("tmux") is None:
        print("SKIP: tmux is not installed (apt-get install tmux)")
        return e2e.SKIP
    globals()["test_" + sys.argv[1]](os.path.abspath(sys.argv[2]))
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
