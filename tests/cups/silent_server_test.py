#!/usr/bin/env python3
"""A print server that accepts the connection and never answers: the output
to the printer gives up within its ten seconds and says that the printer is
not ready, as for a stopped server, and the program goes on.

    silent_server_test.py PATH/TO/pitank-batch
"""
import os
import socket
import subprocess
import sys
import tempfile
import threading
import time

PRINTER = b"\x00P "  # the printer option marked in the settings dialog
DESIGN = b"\r2000\r400\r12\r14.2\r75\r" + b"\r5\r7\r "
OUTPUT = b"\r"
NOT_READY = "ПРИНТЕР НЕ ГОТОВ !"
BUDGET = 10  # seconds the program may wait for the server in one output


def silent_server():
    """A listening socket whose connections are taken and held, unanswered."""
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(8)
    held = []

    def take():
        while True:
            try:
                connection, _ = server.accept()
            except OSError:
                return
            held.append(connection)

    threading.Thread(target=take, daemon=True).start()
    return server, held


def main():
    exe = os.path.abspath(sys.argv[1])
    server, held = silent_server()
    port = server.getsockname()[1]
    with tempfile.TemporaryDirectory(prefix="pitank-silent-") as folder:
        env = dict(os.environ, CUPS_SERVER=f"127.0.0.1:{port}", HOME=folder)
        start = time.monotonic()
        run = subprocess.run([exe], input=PRINTER + DESIGN + OUTPUT, cwd=folder, env=env,
                             capture_output=True, timeout=120)
        took = time.monotonic() - start
    server.close()
    rows = run.stdout.decode("utf-8", "replace").split("\n")[:25]
    faults = []
    if run.returncode != 3:
        faults.append(f"status {run.returncode}, not 3 at the end of the keys")
    if not any(NOT_READY in row for row in rows):
        faults.append("no not-ready message:\n" + "\n".join(rows))
    if not held:
        faults.append("the program never reached the server")
    if took > BUDGET + 3:
        faults.append(f"the output held the program {took:.1f} s")
    print(f"the output gave up after {took:.1f} s, over {len(held)} connections")
    for fault in faults:
        print("FAULT:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
