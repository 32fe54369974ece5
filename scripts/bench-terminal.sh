#!/usr/bin/env bash
# Bytes that refl writes to a terminal, measured through a pseudo-terminal
# of 80 x 25: one echoed character, one keystroke that scrolls the text
# window by a row, and the whole default road against its transcript.
# Exits 1 when a figure is over its limit: an echoed character at most 16
# bytes, a scrolled row at most 120 bytes plus its text, the whole road at
# most three times its transcript.
#
#   scripts/bench-terminal.sh [path/to/refl]
set -euo pipefail
cd "$(dirname "$0")/.."
(($# <= 1)) || { echo "usage: scripts/bench-terminal.sh [path/to/refl]" >&2; exit 2; }
refl=${1:-build/refl/refl}
[[ -x $refl ]] || { echo "bench-terminal: no program at $refl (build first)" >&2; exit 2; }
exec python3 - "$refl" <<'PYTHON'
import fcntl, os, pty, select, signal, struct, subprocess, sys, tempfile, termios, time

refl = sys.argv[1]
printer = tempfile.NamedTemporaryFile(prefix="bench-terminal-", suffix=".prn", delete=False).name
QUIET = 0.3      # seconds without output after which a key's answer is complete
PATIENCE = 10.0  # seconds to wait for the first byte of an answer

def start():
    pid, fd = pty.fork()
    if pid == 0:
        env = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
        os.execve(refl, [refl, "--printer", printer], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    os.kill(pid, signal.SIGWINCH)
    return pid, fd

def read_answer(fd):
    """Everything written until the terminal has been quiet for QUIET."""
    data = b""
    deadline = time.monotonic() + PATIENCE
    while True:
        timeout = QUIET if data else max(0.0, deadline - time.monotonic())
        ready, _, _ = select.select([fd], [], [], timeout)
        if not ready:
            return data
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            return data
        if not chunk:
            return data
        data += chunk

def send(fd, keys):
    os.write(fd, keys)
    return read_answer(fd)

def finish(pid, fd):
    rest = b""
    while True:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            break
        if not chunk:
            break
        rest += chunk
    _, status = os.waitpid(pid, 0)
    os.close(fd)
    return rest, os.waitstatus_to_exitcode(status)

road = [b"\r"] * 10 + [b"4\r", b"\r", b"\r", b"5\r"]

# The whole road, key by key as a person types it.
pid, fd = start()
total = len(read_answer(fd))
for keys in road:
    total += len(send(fd, keys))
rest, status = finish(pid, fd)
total += len(rest)
transcript = subprocess.run([refl, "--printer", printer], input=b"".join(road),
                            stdout=subprocess.PIPE, check=False).stdout
road_limit = 3 * len(transcript)

# One echoed character and one keystroke that scrolls, at the first prompt
# (on row 24): characters are typed one by one until the line runs on past
# column 80, which scrolls the text window by one row.
pid, fd = start()
read_answer(fd)
echo = len(send(fd, b"5"))
send(fd, b"7" * 24)  # the prompt and these leave the line well short of column 80
scroll = None
for _ in range(80):
    answer = send(fd, b"7")
    if b"\n" in answer:
        scroll = len(answer)
        break
send(fd, b"\x03")
# A key typed during the fatal stop's short pause is dropped: type it again
# until the program has ended.
for _ in range(int(PATIENCE / 0.5)):
    os.write(fd, b" ")
    ready, _, _ = select.select([fd], [], [], 0.5)
    if ready:
        try:
            if not os.read(fd, 65536):
                break
        except OSError:
            break
finish(pid, fd)
os.unlink(printer)

# The row that came in holds one typed character.
scroll_limit = 120 + 1
print(f"echoed character:  {echo:6d} bytes (limit 16)")
print(f"scrolled row:      {scroll if scroll is not None else -1:6d} bytes (limit {scroll_limit}: 120 + its text of 1)")
print(f"whole default road:{total:6d} bytes (transcript {len(transcript)}, limit {road_limit}); exit status {status}")
failed = echo > 16 or scroll is None or scroll > scroll_limit or total > road_limit or status != 0
sys.exit(1 if failed else 0)
PYTHON
