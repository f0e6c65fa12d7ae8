#!/usr/bin/env python3
"""Says whether a process sleeps in the read of a pipe that holds data.

    owed-wakeup.py PID

A Wine thread waits for the wineserver by reading its wait pipe, into which
the server writes the wake-up. A thread asleep in that read while the pipe
holds unread bytes has missed its wake-up: under qemu-i386 a 32-bit Wine
thread now and then does, and sleeps on until something interrupts the read.
Prints each such thread and exits 0 when there is one; exits 1 when there is
none, or when the process cannot be looked at.
"""
import array
import fcntl
import os
import sys
import termios

READ = 0  # the read system call's number on x86-64, where qemu runs


def unread_bytes(pid: str, fd: int) -> int:
    """The bytes waiting in the pipe that the process has open as fd."""
    path = f"/proc/{pid}/fd/{fd}"
    if not os.readlink(path).startswith("pipe:"):
        return 0
    pipe = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
    try:
        count = array.array("i", [0])
        fcntl.ioctl(pipe, termios.FIONREAD, count, True)
        return count[0]
    finally:
        os.close(pipe)


def main() -> int:
    if len(sys.argv) != 2 or not sys.argv[1].isdigit():
        print(f"usage: {sys.argv[0]} PID", file=sys.stderr)
        return 64
    pid = sys.argv[1]
    found = False
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return 1
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/wchan") as f:
                wchan = f.read()
            with open(f"/proc/{pid}/task/{task}/syscall") as f:
                call = f.read().split()
            if wchan != "anon_pipe_read" or len(call) < 2 or call[0] != str(READ):
                continue
            fd = int(call[1], 16)
            waiting = unread_bytes(pid, fd)
        except (OSError, ValueError):
            continue
        if waiting > 0:
            print(f"thread {task} sleeps in the read of fd {fd}, a pipe holding {waiting} unread bytes")
            found = True
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
