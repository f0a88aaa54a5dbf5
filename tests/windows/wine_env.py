"""How the Wine tests start a Windows program: Wine as a plain test bench,
with its own prefix, no messages of its own, no display and none of its
optional downloads."""
import os


def wine_environment(prefix):
    """The environment for wine with the given prefix folder."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["WINEPREFIX"] = os.path.abspath(prefix)
    env["WINEDEBUG"] = "-all"
    env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
    return env


def wine_command(exe, *args):
    return ["wine", exe, *args]
