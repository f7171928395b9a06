#!/usr/bin/env python3
"""Start-up of the whole program, from exec to the main menu's first paint,
against the floor: a bare Qt Widgets program that shows the stadium picture in
a maximized window. Both run interleaved in one run, so that a busy machine
weighs on both alike; the result is the ratio program / floor of the medians
of CPU time (user + system) and of peak resident memory.

    xvfb-run -a python3 bench/startup.py build/bin [--runs 20] [--warmup 3] [--players 1200,120000]
    python3 bench/startup.py build/bin --platform offscreen

The program runs on bench seasons of 1,200, 120,000 and 1,200,000 players
(written by quillomet-bench --season), each given with --data.

CPU time and peak memory are the kernel's account of each child, the figures
/usr/bin/time -v shows; read here through wait4, since /usr/bin/time prints
CPU time in hundredths and one start-up takes a few of them.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def measure(command, env):
    """Wall time (s), CPU time (s) and peak resident memory (KiB) of one run."""
    executable = command[0]
    with open(os.devnull, "wb") as null:
        actions = [(os.POSIX_SPAWN_DUP2, null.fileno(), 1), (os.POSIX_SPAWN_DUP2, null.fileno(), 2)]
        start = time.perf_counter()
        pid = os.posix_spawn(executable, command, env, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} ended with status {os.waitstatus_to_exitcode(status)}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("bin", help="the build's bin folder")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=3)
    parser.add_argument("--platform", default="xcb", help="xcb (on $DISPLAY, e.g. under xvfb-run) or offscreen")
    parser.add_argument("--players", default="1200,120000,1200000", help="the sizes of the seasons, comma-separated")
    args = parser.parse_args()
    if args.platform == "xcb" and not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run under xvfb-run -a, or pass --platform offscreen")
    with tempfile.TemporaryDirectory() as seasons:
        for players in [int(size) for size in args.players.split(",")]:
            folder = os.path.join(seasons, str(players))
            subprocess.run([os.path.join(args.bin, "quillomet-bench"), "--season", str(players), folder], check=True)
            compare(args, players, folder)
            shutil.rmtree(folder)


def compare(args, players, folder):
    """Runs the program on a season and the floor, interleaved, and prints the medians and ratios."""
    programs = {
        "program": [os.path.join(args.bin, "quillomet"), "--data", folder],
        "floor": [os.path.join(args.bin, "quillomet-startup-floor")],
    }
    with tempfile.TemporaryDirectory() as home:
        # A home of its own: whatever the program keeps for its user is made
        # during the warm-up, never in a measured run. No session bus: without
        # one, D-Bus would start a helper process for each run.
        env = dict(os.environ, QT_QPA_PLATFORM=args.platform, QUILLOMET_EXIT_AFTER_FIRST_PAINT="1",
                   HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_RUNTIME_DIR=home, DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(home, "no-bus"))
        load_before = os.getloadavg()[0]
        samples = {name: [] for name in programs}
        for run in range(args.warmup + args.runs):
            # Alternating order, so that neither always runs second.
            order = list(programs.items()) if run % 2 == 0 else list(reversed(programs.items()))
            for name, command in order:
                sample = measure(command, env)
                if run >= args.warmup:
                    samples[name].append(sample)
        load_after = os.getloadavg()[0]

    def median(name, index):
        return statistics.median(sample[index] for sample in samples[name])

    where = f"xcb on {os.environ['DISPLAY']}" if args.platform == "xcb" else args.platform
    print(f"Start-up to the first paint on {players} players ({where}): medians of {args.runs} runs after "
          f"{args.warmup} warm-up runs; load average {load_before:.2f} -> {load_after:.2f}")
    print(f"{'':10}{'wall ms':>10}{'CPU ms':>10}{'peak RSS MiB':>14}")
    for name in programs:
        print(f"{name:10}{median(name, 0) * 1000:10.1f}{median(name, 1) * 1000:10.1f}{median(name, 2) / 1024:14.1f}")
    print(f"{'ratio':10}{median('program', 0) / median('floor', 0):10.2f}"
          f"{median('program', 1) / median('floor', 1):10.2f}{median('program', 2) / median('floor', 2):14.2f}")


if __name__ == "__main__":
    main()
