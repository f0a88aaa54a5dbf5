"""A program in a pseudo-terminal of its own, driven key by key.

The session knows when the program has finished answering a key: its main
thread is blocked reading the terminal again and nothing it wrote is still
waiting to be read. So a frame is timed to its last byte, and the bytes a key
costs are counted whole, without guessing from pauses.
"""

import fcntl
import os
import select
import signal
import struct
import termios
import time

# The numbers of read(2) and ppoll(2) on Linux x86-64 and arm64.
# /proc/PID/syscall names the call a thread is blocked in, with its
# arguments. A program waits for a key in a read of descriptor 0 (read's
# first argument), or in a ppoll without a time limit (its third argument,
# NULL), which wakes for the terminal's input and for signals alike. A poll
# with a time limit does not count: curses polls for the rest of an escape
# sequence, and its Esc delay is part of answering.
_READ_CALL = {"x86_64": 0, "aarch64": 63}
_PPOLL_CALL = {"x86_64": 271, "aarch64": 73}


class SessionError(Exception):
    """The program could not be started or did not behave as a program must."""


def _machine():
    return os.uname().machine


class PtySession:
    """Starts argv in a new 80x25 (or other) pseudo-terminal.

    cpu, when given, pins the program (and everything it starts) to that
    processor, so that work it hands to other threads is not free. With
    wrapped, argv is a wrapper (such as /usr/bin/time) whose one child is the
    program watched.
    """

    def __init__(self, argv, env=None, cwd=None, cpu=None, rows=25, columns=80, wrapped=False):
        self.argv = list(argv)
        self.output = bytearray()
        self.started = time.monotonic()
        self.last_byte_at = None
        self.status = None
        self.rusage = None
        pid, fd = os.forkpty()
        if pid == 0:  # the child: becomes the program
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
                if cpu is not None:
                    os.sched_setaffinity(0, {cpu})
                if cwd is not None:
                    os.chdir(cwd)
                os.execvpe(self.argv[0], self.argv, env if env is not None else os.environ)
            except BaseException:  # noqa: BLE001 - the child must never return into Python
                os._exit(127)
        self.pid = pid
        self.fd = fd
        self.watched = self._child_of(pid) if wrapped else pid
        self._read_call = _READ_CALL.get(_machine())
        self._ppoll_call = _PPOLL_CALL.get(_machine())
        if self._read_call is None:
            self.kill()
            raise SessionError(f"no read call number known for {_machine()}")

    def _child_of(self, pid, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                with open(f"/proc/{pid}/task/{pid}/children") as f:
                    children = f.read().split()
            except OSError:
                children = []
            if children:
                return int(children[0])
            self._read_available(0.001)
        self.kill()
        raise SessionError(f"{self.argv[0]} started no program")

    # ------------------------------------------------------------ reading

    def _read_available(self, timeout):
        """Reads what the program wrote within timeout seconds; False at its end."""
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if not ready:
            return True
        try:
            data = os.read(self.fd, 65536)
        except OSError:  # EIO: the terminal's other side is closed
            return False
        if not data:
            return False
        self.output += data
        self.last_byte_at = time.monotonic()
        return True

    def _read_calls(self):
        """How many read calls the program has finished so far."""
        try:
            with open(f"/proc/{self.watched}/io") as f:
                for line in f:
                    if line.startswith("syscr:"):
                        return int(line.split()[1])
        except OSError:
            return None
        return None

    def _waits_for_input(self):
        """True while the main thread is blocked waiting for its terminal."""
        try:
            with open(f"/proc/{self.watched}/syscall") as f:
                fields = f.read().split()
        except OSError:
            return False
        if not fields or not fields[0].isdigit():
            return False  # "running"
        call = int(fields[0])
        if call == self._read_call:
            return int(fields[1], 16) == 0
        return call == self._ppoll_call and int(fields[3], 16) == 0

    def _exited(self):
        if self.status is not None:
            return True
        pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
        if pid == 0:
            return False
        self._note_exit(status, rusage)
        return True

    def _note_exit(self, status, rusage):
        self.status = os.waitstatus_to_exitcode(status)
        self.rusage = rusage

    def _can_see_calls(self):
        """Whether /proc tells this driver what the program is blocked in."""
        try:
            with open(f"/proc/{self.watched}/syscall") as f:
                f.read()
            return True
        except PermissionError:
            return False
        except OSError:
            return True  # it has just ended, which settle sees by itself

    def _settle_by_silence(self, timeout, quiet=0.3):
        """Where the kernel keeps the calls to itself: nothing written for a while."""
        start = len(self.output)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            before = len(self.output)
            if not self._read_available(quiet) or self._exited():
                self._drain_after_exit()
                break
            if len(self.output) == before:
                break
        return bytes(self.output[start:])

    def settle(self, timeout=10.0, reads_before=None):
        """Reads until the program waits for a key with nothing left unread.

        reads_before is the read count before the last key was sent: the
        program must have read since, so a read it was already blocked in
        before the key arrived does not count. Returns the bytes that came.
        """
        if not self._can_see_calls():
            return self._settle_by_silence(timeout)
        start = len(self.output)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self._read_available(0.002):
                self._drain_after_exit()
                return bytes(self.output[start:])
            if self._exited():
                self._drain_after_exit()
                return bytes(self.output[start:])
            if not self._waits_for_input():
                continue
            reads = self._read_calls()
            if reads_before is not None and reads is not None and reads <= reads_before:
                continue
            # Blocked on input: whatever it wrote before blocking is in the
            # terminal's buffer now.
            before = len(self.output)
            self._read_available(0)
            if len(self.output) == before and self._waits_for_input():
                return bytes(self.output[start:])
        raise SessionError(f"{self.argv[0]} did not come to wait for a key in {timeout} s")

    def _drain_after_exit(self):
        while True:
            ready, _, _ = select.select([self.fd], [], [], 0.05)
            if not ready:
                return
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return
            if not data:
                return
            self.output += data
            self.last_byte_at = time.monotonic()

    # ------------------------------------------------------------ keys

    def press(self, keys, timeout=10.0):
        """Sends keys and returns the bytes the program wrote until it waits again."""
        reads = self._read_calls()
        os.write(self.fd, keys)
        return self.settle(timeout, reads_before=reads)

    def send(self, keys):
        """Sends keys and does not wait."""
        os.write(self.fd, keys)

    # ------------------------------------------------------------ the end

    def finish(self, timeout=10.0):
        """Waits for the program to end (killing it after timeout); its exit code."""
        deadline = time.monotonic() + timeout
        while self.status is None and time.monotonic() < deadline:
            self._read_available(0.01)
            self._exited()
        if self.status is None:
            self.kill()
            raise SessionError(f"{self.argv[0]} did not end in {timeout} s")
        self.close()
        return self.status

    def kill(self):
        if self.status is None:
            for pid in {self.watched, self.pid}:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            _, status, rusage = os.wait4(self.pid, 0)
            self._note_exit(status, rusage)
        self.close()

    def close(self):
        if self.fd is not None:
            os.close(self.fd)
            self.fd = None

    # ------------------------------------------------------------ the process

    def threads(self):
        try:
            return [int(t) for t in os.listdir(f"/proc/{self.watched}/task")]
        except OSError:
            return []

    def cpu_ticks(self):
        """User and system clock ticks of all the program's threads so far."""
        with open(f"/proc/{self.watched}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        # After the name: state is field 3; utime and stime are fields 14, 15.
        return int(fields[11]) + int(fields[12])

    def context_switches(self):
        """Voluntary and forced context switches so far, thread by thread."""
        counts = {}
        for tid in self.threads():
            try:
                with open(f"/proc/{self.watched}/task/{tid}/status") as f:
                    counts[tid] = sum(
                        int(line.split()[1])
                        for line in f
                        if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"))
                    )
            except OSError:
                pass  # the thread has just ended
        return counts

    def idle_cost(self, seconds, look_every=0.1):
        """CPU ticks and wake-ups of the program over seconds of waiting.

        The driver only reads /proc meanwhile, which wakes nothing in the
        program. Threads are looked at now and then, so that one that ends
        within the time still counts with what it did until then.
        """
        ticks = self.cpu_ticks()
        first = self.context_switches()
        last = dict(first)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            time.sleep(min(look_every, max(0.0, end - time.monotonic())))
            last.update(self.context_switches())
        wakes = sum(n - first.get(tid, 0) for tid, n in last.items())
        return self.cpu_ticks() - ticks, wakes
