"""Ctrl+C stops a long sweep between runs: KeyboardInterrupt, promptly."""

import subprocess
import sys

# The signal comes from a timer while the sweep (499,001 runs: hours on two
# threads) holds the call; it must end with KeyboardInterrupt.
SCRIPT = """
import os, signal, threading
import antenna_calculations as ac
threading.Timer(0.5, os.kill, (os.getpid(), signal.SIGINT)).start()
try:
    ac.sweep("refl", r0_lambda="1:500:0.001", jobs=2)
except KeyboardInterrupt:
    print("interrupted")
"""


def test_sigint_ends_a_sweep_with_keyboard_interrupt():
    done = subprocess.run([sys.executable, "-c", SCRIPT], capture_output=True, text=True,
                          timeout=120, check=False)
    assert (done.stdout, done.returncode) == ("interrupted\n", 0), done.stderr
