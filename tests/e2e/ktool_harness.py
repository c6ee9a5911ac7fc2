"""Running ktool from the end-to-end checks and collecting their failures."""

import os
import subprocess
import sys

TOOLS = os.environ["KESTREL_TOOLS"]
KTOOL = os.path.join(TOOLS, "ktool")
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def ktool(*args, stdin=None):
    return subprocess.run([KTOOL, *args], input=stdin, capture_output=True)


def finish(name):
    for f in failures:
        print("FAIL:", f)
    print(name + ":", "failed" if failures else "ok")
    sys.exit(1 if failures else 0)
