#!/usr/bin/env python3
"""The long attack run against vorlane-tool: malformed inputs for the
file-reading verbs, the real -listxml cut short, kills in the middle of
writes, full and read-only output folders, FIFOs, ROM separation with bad
lists, imports from stub emulators, damaged settings files and set names
that are no file name; then the faults of the last independent attack
(deep and concurrent favorites files, shrinking inputs, unwritable standard
output, tab-separated lists, killed imports and separations, control
characters, names that are no UTF-8, link chains, huge sparse inputs, the
emulator found by name, scripts whose cd fails). Prints one line per kind of attack and a table of
cases tried and failures (a failure is a crash, a hang, a success reported
for bad input, or a file lost or damaged).

usage: bench/utility/attack.py [BUILD_DIR] [LISTXML]
(the full-disk cases need root for a tmpfs mount; they are skipped otherwise)
"""
import os, random, shutil, signal, subprocess, sys, tempfile, time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
listxml = sys.argv[2] if len(sys.argv) > 2 else "/work/data/listxml.xml"
tool = os.path.join(build, "src/app/vorlane-tool")
src = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
fixtures = os.path.join(src, "tests/utility/fixtures/builder")
rng = random.Random(11)
work = tempfile.mkdtemp(prefix="vorlane-attack-")
env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"), TMPDIR=os.path.join(work, "tmp"))
os.makedirs(env["TMPDIR"])
results = {}  # kind -> [tried, failures]


def note(kind, ok, detail=""):
    r = results.setdefault(kind, [0, 0])
    r[0] += 1
    if not ok:
        r[1] += 1
        print(f"  FAIL {kind}: {detail}", file=sys.stderr)


def run(args, timeout=60, extra_env=None, cwd=None, stdout=None):
    e = dict(env, **(extra_env or {}))
    try:
        p = subprocess.run([tool] + args, timeout=timeout, env=e, stdin=subprocess.DEVNULL, cwd=cwd,
                           stdout=stdout if stdout is not None else subprocess.PIPE, stderr=subprocess.PIPE)
        return p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired:
        return "hang", b"", b""


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return path


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def mutate(data):
    b = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        op = rng.randint(0, 4)
        if not b:
            b += bytes([rng.randint(0, 255)])
        elif op == 0:
            b[rng.randrange(len(b))] = rng.randint(0, 255)
        elif op == 1:
            del b[rng.randrange(len(b)):][: rng.randint(1, 64)]
        elif op == 2:
            at = rng.randrange(len(b))
            b[at:at] = rng.choice([b"<", b"&", b"\x1b[2J", b"\x00", b"\xff\xfe", b"</mame>", b"\"", b"\n", b"$end"])
        elif op == 3:
            b = b[: rng.randrange(len(b) + 1)]
        else:
            at = rng.randrange(len(b))
            b[at:at] = b[at : at + rng.randint(1, 256)]
    return bytes(b)


good = os.path.join(work, "good")
seeds = {
    "listxml": read(os.path.join(fixtures, "game.xml")),
    "mame32jp": read(os.path.join(fixtures, "mame32jp.lst")),
    "listfull": b"Name:             Description:\npacman            \"Pac-Man\"\npuckman           \"PuckMan\"\n",
    "verifyroms": b"romset pacman is good\nromset galaga is bad\n2 romsets found, 1 were OK.\n",
    "history": b"$info=pacman,puckman,\n$bio\n\nPac-Man.\n\n$end\n",
    "catalogue": read(os.path.join(fixtures, "game.expected.xml")).replace(b"@UUID@", b"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"),
}
write(os.path.join(good, "mame32jp.lst"), seeds["mame32jp"])
write(os.path.join(good, "mameinfo.dat"), b"$info=pacman\n$mame\nNotes.\n$end\n")
write(os.path.join(good, "history.dat"), seeds["history"])
write(os.path.join(good, "roms/pacman.zip"), b"zip")
write(os.path.join(good, "roms/unknown.zip"), b"zip")
os.makedirs(os.path.join(good, "moved"), exist_ok=True)
verbs = [
    ("list", "catalogue", lambda i, o: ["list", i]),
    ("build-catalogue", "listxml", lambda i, o: ["build-catalogue", i, os.path.join(good, "mame32jp.lst"), "-o", o]),
    ("build-catalogue (mame32jp)", "mame32jp", lambda i, o: ["build-catalogue", os.path.join(fixtures, "game.xml"), i, "-o", o]),
    ("existence-report", "listfull", lambda i, o: ["existence-report", i, os.path.join(good, "roms"), "-o", o]),
    ("separate-roms", "listfull", lambda i, o: ["separate-roms", i, os.path.join(good, "roms"), os.path.join(good, "moved"), "--dry-run"]),
    ("convert-verifyroms", "verifyroms", lambda i, o: ["convert-verifyroms", i, "-o", o]),
    ("history", "history", lambda i, o: ["history", "pacman", "--history", i, "--mameinfo", os.path.join(good, "mameinfo.dat")]),
    ("mameinfo", "history", lambda i, o: ["history", "pacman", "--history", os.path.join(good, "history.dat"), "--mameinfo", i]),
]

# 1. Malformed files against the file-reading verbs.
per_verb = int(os.environ.get("ATTACK_CASES", "180"))
for name, seed, args in verbs:
    for n in range(per_verb):
        inp = write(os.path.join(work, "in", "case"), mutate(seeds[seed]))
        out = os.path.join(work, "out.txt")
        if os.path.exists(out):
            os.remove(out)
        rc, so, se = run(args(inp, out), timeout=30)
        ok = rc in (0, 1) and (rc == 0 or (se + so).strip())
        if ok and rc == 0 and name.startswith("build-catalogue") and os.path.exists(out):
            check = run(["list", out])  # what the builder writes, the reader takes
            ok = check[0] == 0
        note("malformed files x 8 verbs", ok, f"{name}: rc={rc} {se[:200]!r}")
    for kind in ("fifo", "folder", "/dev/zero"):
        path = os.path.join(work, "special")
        if os.path.lexists(path):
            shutil.rmtree(path) if os.path.isdir(path) and not os.path.islink(path) else os.remove(path)
        if kind == "fifo":
            os.mkfifo(path)
        elif kind == "folder":
            os.makedirs(path)
        else:
            path = "/dev/zero"
        rc, so, se = run(args(path, os.path.join(work, "out.txt")), timeout=15)
        note("FIFO / folder / device inputs", rc == 1, f"{name} {kind}: rc={rc}")

# 2. The real list cut at 50 points: refused, the catalogue untouched.
if os.path.exists(listxml):
    size = os.path.getsize(listxml)
    cat = write(os.path.join(work, "cat/Vorlane.xml"), b"the good catalogue")
    cut = os.path.join(work, "cut.xml")
    with open(listxml, "rb") as f:
        for k in range(50):
            at = size * (k + 1) // 51 + rng.randint(-4096, 4096)
            f.seek(0)
            with open(cut, "wb") as o:
                left = at
                while left > 0:
                    chunk = f.read(min(left, 1 << 24))
                    if not chunk:
                        break
                    o.write(chunk)
                    left -= len(chunk)
            rc, so, se = run(["build-catalogue", cut, os.path.join(good, "mame32jp.lst"), "-o", cat])
            note("real -listxml cut at 50 points", rc == 1 and read(cat) == b"the good catalogue", f"cut {at}: rc={rc} {so[:100]!r}")
    os.remove(cut)
    # 3. Kills (-9) in the middle of writes: the catalogue is the old one or a whole new one.
    rc, so, se = run(["build-catalogue", listxml, os.path.join(good, "mame32jp.lst"), "-o", cat])
    whole = read(cat)
    for k in range(150):
        p = subprocess.Popen([tool, "build-catalogue", listxml, os.path.join(good, "mame32jp.lst"), "-o", cat],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, 0.35))
        p.send_signal(signal.SIGKILL)
        p.wait()
        now = read(cat)
        same = now is not None and len(now) == len(whole) and now.endswith(b"</database>")
        note("kills (-9) in the middle of writes", same, f"kill {k}: {None if now is None else len(now)} bytes")
    leftovers = [n for n in os.listdir(os.path.dirname(cat)) if n != "Vorlane.xml"]
    print(f"  temporary files left by the kills (hidden, beside the catalogue): {len(leftovers)}", file=sys.stderr)
    for n in leftovers:
        os.remove(os.path.join(os.path.dirname(cat), n))

# 4. Full disk, read-only and odd output paths.
def full_disk_cases(mnt, free_kb):
    cases = [
        ["build-catalogue", os.path.join(fixtures, "game.xml"), os.path.join(good, "mame32jp.lst"), "-o", os.path.join(mnt, "out")],
        ["convert-verifyroms", write(os.path.join(work, "v.txt"), seeds["verifyroms"] * 400), "-o", os.path.join(mnt, "out")],
        ["existence-report", write(os.path.join(work, "lf.txt"), seeds["listfull"] * 300), os.path.join(good, "roms"), "-o", os.path.join(mnt, "out")],
    ]
    for args in cases:
        write(os.path.join(mnt, "out"), b"p" * 10244)
        if free_kb is not None:
            subprocess.run(["dd", "if=/dev/zero", f"of={mnt}/.filler", "bs=4k"], capture_output=True)
            if free_kb:
                os.truncate(f"{mnt}/.filler", max(0, os.path.getsize(f"{mnt}/.filler") - free_kb * 1024))
        rc, so, se = run(args)
        kept = read(os.path.join(mnt, "out")) == b"p" * 10244
        whole = rc == 0 and read(os.path.join(mnt, "out")) not in (None, b"p" * 10244)
        note("full disk / read-only / odd outputs", (rc == 1 and kept and b"No space left on device" in se) or (free_kb and whole),
             f"{args[0]} free={free_kb}: rc={rc} {se[:120]!r}")
        if os.path.exists(f"{mnt}/.filler"):
            os.remove(f"{mnt}/.filler")

if os.geteuid() == 0:
    mnt = os.path.join(work, "mnt")
    os.makedirs(mnt)
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", mnt]).returncode == 0:
        try:
            for free in (0, 4, 8, 12):
                full_disk_cases(mnt, free)
        finally:
            subprocess.run(["umount", mnt])
for odd in ["/proc/version", "/", os.path.join(work, "no/such/folder/out"), "/dev/full"]:
    rc, so, se = run(["build-catalogue", os.path.join(fixtures, "game.xml"), os.path.join(good, "mame32jp.lst"), "-o", odd])
    note("full disk / read-only / odd outputs", rc == 1, f"{odd}: rc={rc}")

# 5. ROM separation with bad lists: nothing moved, and the counts say what moved.
for n in range(64):
    roms = os.path.join(work, f"sep{n}/roms")
    moved = os.path.join(work, f"sep{n}/moved")
    for i in range(20):
        write(os.path.join(roms, f"set{i}.zip"), b"zip")
    os.makedirs(moved)
    bad = rng.choice([b"", b"x", b"\n", b"\xff\xfeN\x00a\x00m\x00e\x00", mutate(b"\x89PNG\r\n\x1a\n"), b"Name: Description:\n"])
    lf = write(os.path.join(work, f"sep{n}/lf.txt"), bad)
    rc, so, se = run(["separate-roms", lf, roms, moved])
    note("ROM separation with bad lists", rc == 1 and len(os.listdir(roms)) == 20, f"list {bad[:20]!r}: rc={rc} moved={20 - len(os.listdir(roms))}")
    shutil.rmtree(os.path.join(work, f"sep{n}"))

# 6. Imports from stub emulators: a bad list never replaces the catalogue.
whole_list = seeds["listxml"]
stubs = [b"", b"garbage\x01", whole_list.decode("latin-1").encode("utf-16"), whole_list[: len(whole_list) // 2]]
for n in range(34):
    cat = write(os.path.join(work, "imp/Vorlane.xml"), b"the good catalogue")
    prints = write(os.path.join(work, "imp/prints"), stubs[n % 4] if n < 30 else whole_list)
    status = 0 if n < 32 else 3
    body = f"#!/bin/sh\ncat '{prints}'\n" + ("exec sleep 100\n" if n == 30 else "") + f"exit {status}\n"
    stub = write(os.path.join(work, "imp/mame"), body.encode())
    os.chmod(stub, 0o755)
    rc, so, se = run(["import-catalogue", "--emulator", stub, "-o", cat], timeout=90)
    # n 30: the whole list, then the emulator hangs: the 60 s silence stops it;
    # n 31: the whole list and exit 0 (imported); n 32, 33: exit status 3.
    expect_ok = n == 31
    ok = (rc == 0 and read(cat).endswith(b"</database>")) if expect_ok else (rc == 1 and read(cat) == b"the good catalogue")
    note("imports from stub emulators", ok, f"stub {n}: rc={rc} {se[-160:]!r}")
left = os.listdir(env["TMPDIR"])
note("imports from stub emulators", not left, f"temporary lists left: {left}")

# 7. Damaged settings files at start: kept aside, said on stderr, never rewritten.
for n in range(24):
    cfg = os.path.join(work, f"cfg{n}")
    conf = os.path.join(cfg, "Vorlane/Vorlane.conf")
    good_conf = b"[General]\nLanguage=0\nfontSize=13\nExecutionPath=/usr/games/mame\n"
    bad = [bytes(rng.randint(0, 255) for _ in range(512)), good_conf.decode().encode("utf-16"), good_conf[: rng.randint(5, len(good_conf) - 20)] + b"@ByteArray(\x01"][n % 3]
    write(conf, bad)
    rc, so, se = run(["launch-args", "pong"], extra_env={"XDG_CONFIG_HOME": cfg})
    note("damaged settings at start", b"was damaged" in se and read(conf + ".damaged") == bad, f"settings {n}: {se[:160]!r}")
    shutil.rmtree(cfg)

# 8. Set names that are no file name: never a file outside the folder.
pics = os.path.join(work, "pics/snap")
write(os.path.join(work, "pics/outside/secret.png"), b"secret")
write(os.path.join(pics, "0000.png"), b"own")
for name in ["../outside/secret", ".", "..", "a/b", "/etc/passwd", "../../../../etc/hostname", ""]:
    rc, so, se = run(["picture", name, "--folder", pics])
    note("set names with path separators", rc != 0 or so.strip().startswith(b":/"), f"picture {name!r}: {so!r}")
lf = write(os.path.join(work, "dots.txt"), b"Name: Description:\n.  \"x\"\n.. \"y\"\nroms/pacman \"z\"\n")
rc, so, se = run(["existence-report", lf, good, "-o", os.path.join(work, "dots-report.txt")])
report = read(os.path.join(work, "dots-report.txt")) or b""
note("set names with path separators", b"Found: 0" in report, f"existence report: {report[:120]!r}")

# 9. The faults of the last independent attack, each where the tool shows it.
mame = "/usr/games/mame"
big_catalogue = os.path.join(work, "big/Vorlane.xml")
os.makedirs(os.path.dirname(big_catalogue))
if os.path.exists(listxml):
    run(["build-catalogue", listxml, os.path.join(good, "mame32jp.lst"), "-o", big_catalogue], timeout=300)
if not os.path.exists(big_catalogue):  # the fixture's few sets
    write(big_catalogue, seeds["catalogue"])
big_sets = [l.split(b"\t")[0].decode() for l in run(["list", big_catalogue, "--sort", "romid"])[1].splitlines()]


def fav_cfg(name):
    cfg = os.path.join(work, "fav", name)
    os.makedirs(os.path.join(cfg, "Vorlane"), exist_ok=True)
    return cfg, os.path.join(cfg, "Vorlane/org.vorlane.Vorlane_Favorites.xml")


def fav_names(cfg):
    rc, so, se = run(["favorites", "list"], extra_env={"XDG_CONFIG_HOME": cfg})
    return rc, sorted(l.split(b"\t")[0].decode() for l in so.splitlines())


def start(args, cfg=None, cwd=None, extra_env=None):
    e = dict(env, **(extra_env or {}))
    if cfg:
        e["XDG_CONFIG_HOME"] = cfg
    return subprocess.Popen([tool] + args, env=e, cwd=cwd, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


# Deeply nested favorites file: refused as damaged, never a crash.
cfg, fav = fav_cfg("deep")
deep = b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n' + b"<array>" * 200000 + b"</array>" * 200000 + b"</plist>\n"
write(fav, deep)
rc, so, se = run(["favorites", "list"], extra_env={"XDG_CONFIG_HOME": cfg})
note("deeply nested favorites file", rc == 1 and se.strip(), f"list: rc={rc} {se[:120]!r}")
rc, so, se = run(["favorites", "add", big_sets[0], "--catalogue", big_catalogue], extra_env={"XDG_CONFIG_HOME": cfg})
aside = [n for n in os.listdir(os.path.dirname(fav)) if ".damaged" in n]
note("deeply nested favorites file", rc == 0 and aside and fav_names(cfg)[1] == [big_sets[0]], f"add: rc={rc} aside={aside} {se[:120]!r}")

# Concurrent adds and removes: none is lost.
if len(big_sets) >= 20:
    for rnd in range(3):
        cfg, fav = fav_cfg(f"many{rnd}")
        names = rng.sample(big_sets, 20)
        procs = [start(["favorites", "add", n, "--catalogue", big_catalogue], cfg) for n in names]
        rcs = [p.wait(timeout=120) for p in procs]
        got = fav_names(cfg)[1]
        note("concurrent favorites adds and removes", rcs == [0] * 20 and got == sorted(names), f"adds: rcs={set(rcs)} kept {len(got)} of 20")
        procs = [start(["favorites", "remove", n], cfg) for n in names[:10]]
        rcs = [p.wait(timeout=120) for p in procs]
        got = fav_names(cfg)[1]
        note("concurrent favorites adds and removes", rcs == [0] * 10 and got == sorted(names[10:]), f"removes: rcs={set(rcs)} left {len(got)} of 10")

# The favorites file as a FIFO, a link to one, a link to /dev/zero: no wait.
for kind in ("fifo", "link to fifo", "link to /dev/zero"):
    cfg, fav = fav_cfg("special-" + kind.replace(" ", "-").replace("/", ""))
    if kind == "fifo":
        os.mkfifo(fav)
    elif kind == "link to fifo":
        os.mkfifo(fav + ".fifo")
        os.symlink(fav + ".fifo", fav)
    else:
        os.symlink("/dev/zero", fav)
    for args in (["favorites", "list"], ["favorites", "add", big_sets[0], "--catalogue", big_catalogue]):
        t = time.time()
        rc, so, se = run(args, timeout=20, extra_env={"XDG_CONFIG_HOME": cfg})
        note("favorites file that is no regular file", rc in (0, 1) and time.time() - t < 10, f"{kind} {args[1]}: rc={rc} {se[:100]!r}")

# Inputs that become shorter while they are read: an error, never SIGBUS.
if os.path.exists(listxml):
    shrink = os.path.join(work, "shrink.xml")
    for k in range(8):
        shutil.copyfile(listxml, shrink)
        p = start(["build-catalogue", shrink, os.path.join(good, "mame32jp.lst"), "-o", os.path.join(work, "shrink-out.xml")])
        time.sleep(rng.uniform(0.05, 0.6))
        os.truncate(shrink, os.path.getsize(shrink) // 3)
        rc = p.wait(timeout=300)
        note("inputs that shrink while read", rc in (0, 1), f"build-catalogue {k}: rc={rc}")
    for k in range(8):
        shutil.copyfile(big_catalogue, shrink)
        p = start(["list", shrink])
        time.sleep(rng.uniform(0.0, 0.05))
        os.truncate(shrink, os.path.getsize(shrink) // 3)
        rc = p.wait(timeout=120)
        note("inputs that shrink while read", rc in (0, 1), f"list {k}: rc={rc}")
    os.remove(shrink)

# Standard output that cannot be written: one line on stderr, status 1.
cfg, fav = fav_cfg("full")
run(["favorites", "add", big_sets[0], "--catalogue", big_catalogue], extra_env={"XDG_CONFIG_HOME": cfg})
with open("/dev/full", "wb") as full:
    for args in (["list", big_catalogue], ["favorites", "list"],
                 ["history", "pacman", "--history", os.path.join(good, "history.dat"), "--mameinfo", os.path.join(good, "mameinfo.dat")],
                 ["launch-args", "pong"]):
        rc, so, se = run(args, extra_env={"XDG_CONFIG_HOME": cfg}, stdout=full)
        note("standard output that cannot be written", rc == 1 and b"No space left on device" in se, f"{args[0]}: rc={rc} {se[:120]!r}")

# -listfull texts with tabs, CR LF and leading blanks: the listed sets stay.
for n, text in enumerate([b"Name:\tDescription:\npacman\t\"Pac-Man\"\n", b"Name:  Description:\r\npacman  \"Pac-Man\"\r\n",
                          b"Name: Description:\n \t pacman\t \"Pac-Man\" \n", b"Name: Description:\npacman\nabc\nxyz \"Xyz\"\n"]):
    roms = os.path.join(work, f"tabs{n}/roms")
    moved = os.path.join(work, f"tabs{n}/moved")
    write(os.path.join(roms, "pacman.zip"), b"zip")
    write(os.path.join(roms, "junk.zip"), b"zip")
    os.makedirs(moved)
    rc, so, se = run(["separate-roms", write(os.path.join(work, f"tabs{n}/lf.txt"), text), roms, moved])
    left = sorted(os.listdir(roms))
    expect = ["junk.zip", "pacman.zip"] if n == 3 else ["pacman.zip"]  # the last list mostly does not read
    note("separation lists with tabs and CR LF", left == expect and rc == (1 if n == 3 else 0), f"list {n}: rc={rc} left {left}")

# Killed imports: the emulator (and what it started) ends with the tool.
def running(pid_file):
    """The processes named in `pid_file` that still run (zombies are gone)."""
    alive = []
    for x in (read(pid_file) or b"").split():
        try:
            with open(f"/proc/{int(x)}/stat") as f:
                if not f.read().split(") ")[1].startswith("Z"):
                    alive.append(int(x))
        except OSError:
            pass
    return alive



stub = write(os.path.join(work, "stubs/mame"), b"#!/bin/sh\nsleep 300 &\necho $! >> \"$PIDS\"\necho $$ >> \"$PIDS\"\nwait\n")
os.chmod(stub, 0o755)
for k, sig in enumerate([signal.SIGKILL] * 4 + [signal.SIGTERM] * 4):
    pids = os.path.join(work, f"stubs/pids{k}")
    p = start(["import-catalogue", "--emulator", stub, "-o", os.path.join(work, "stubs/out.xml")], extra_env={"PIDS": pids})
    for _ in range(100):
        if len((read(pids) or b"").split()) >= 2:
            break
        time.sleep(0.05)
    p.send_signal(sig)
    p.wait(timeout=30)
    for _ in range(60):
        alive = running(pids)
        if not alive:
            break
        time.sleep(0.05)
    # The file holds the process the script started, then the script (the
    # emulator) itself. A -9 leaves the tool no time to end the emulator's
    # group: the emulator's parent-death signal ends the emulator only.
    started, emulator = [int(x) for x in (read(pids) or b"0 0").split()][:2]
    note("killed imports leave no emulator", emulator not in alive and (sig == signal.SIGKILL or not alive),
         f"kill {k} ({sig.name}): alive {alive}")
    if sig == signal.SIGKILL:
        note("children of a -9-killed import's emulator", started not in alive, f"kill {k}: alive {alive}")
    for x in alive:
        os.kill(x, signal.SIGKILL)
# An emulator that never stops printing: the import stops it with a message
# (the run is cut at 120 s, and the printer killed, where it does not).
chatty_pid = os.path.join(work, "stubs/chatty.pid")
chatty = write(os.path.join(work, "stubs/chatty"), b"#!/bin/sh\necho $$ > \"$PIDS\"\nexec yes '<machine name=\"a\">'\n")
os.chmod(chatty, 0o755)
t = time.time()
rc, so, se = run(["import-catalogue", "--emulator", chatty, "-o", os.path.join(work, "stubs/out.xml")], timeout=120,
                 extra_env={"PIDS": chatty_pid})
for x in (read(chatty_pid) or b"").split():
    try:
        os.kill(int(x), signal.SIGKILL)
    except OSError:
        pass
note("killed imports leave no emulator", rc == 1 and se.strip() and not os.listdir(env["TMPDIR"]),
     f"endless output: rc={rc} after {time.time() - t:.0f} s {se[-160:]!r}")
for n in os.listdir(env["TMPDIR"]):
    os.remove(os.path.join(env["TMPDIR"], n))
# One printing a line every second never falls silent: the time limit ends
# it, and what it started goes with it.
trickle_pids = os.path.join(work, "stubs/trickle.pids")
trickle = write(os.path.join(work, "stubs/trickle"),
                b"#!/bin/sh\nsleep 300 &\necho $! >> \"$PIDS\"\necho $$ >> \"$PIDS\"\n"
                b"while :; do echo '<machine name=\"a\">'; sleep 1; done\n")
os.chmod(trickle, 0o755)
t = time.time()
rc, so, se = run(["import-catalogue", "--emulator", trickle, "--time-limit", "5", "-o", os.path.join(work, "stubs/out.xml")],
                 timeout=60, extra_env={"PIDS": trickle_pids})
time.sleep(0.5)
alive = running(trickle_pids)
note("killed imports leave no emulator", rc == 1 and time.time() - t < 30 and not alive,
     f"output every second: rc={rc} after {time.time() - t:.0f} s, alive {alive} {se[-160:]!r}")
for x in alive:
    os.kill(x, signal.SIGKILL)

# A cross-file-system separation killed midway: its leftover goes at the next run.
if os.access("/dev/shm", os.W_OK):
    other = tempfile.mkdtemp(prefix="vorlane-attack-", dir="/dev/shm")
    try:
        for k in range(4):
            roms = os.path.join(work, f"xfs{k}/roms")
            write(os.path.join(roms, "big.zip"), b"\1" * (256 << 20))
            lf = write(os.path.join(work, f"xfs{k}/lf.txt"), seeds["listfull"])
            p = start(["separate-roms", lf, roms, other])
            time.sleep(rng.uniform(0.1, 0.4))
            p.send_signal(signal.SIGKILL)
            p.wait()
            rc, so, se = run(["separate-roms", lf, roms, other])
            hidden = [n for n in os.listdir(other) if n.startswith(".")]
            note("killed cross-file-system separations", not hidden and rc in (0, 1), f"kill {k}: left {hidden} {se[:120]!r}")
            for n in os.listdir(other):
                path = os.path.join(other, n)
                shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
            shutil.rmtree(os.path.join(work, f"xfs{k}"))
    finally:
        shutil.rmtree(other, ignore_errors=True)

# Control characters from files never reach the terminal raw.
raw = (b"\x1b", b"\x07", b"\x00")
cfg, fav = fav_cfg("evil")
evil_cat = seeds["catalogue"].replace(b"Pac-Man (Midway)", b"Pac\x1b[2J\x07-Man (Midway)", 1)
evil_path = write(os.path.join(work, "evil/Vorlane.xml"), evil_cat)
rc, so, se = run(["favorites", "add", "pacman", "--catalogue", evil_path], extra_env={"XDG_CONFIG_HOME": cfg})
import xml.dom.minidom
try:
    xml.dom.minidom.parseString(read(fav) or b"")
    well_formed = True
except Exception:
    well_formed = False
note("control characters on the terminal and in XML", rc == 0 and well_formed, f"favorites add: rc={rc} well-formed={well_formed}")
rc, so, se = run(["favorites", "list"], extra_env={"XDG_CONFIG_HOME": cfg})
note("control characters on the terminal and in XML", rc == 0 and so and not any(c in so for c in raw), f"favorites list: {so[:100]!r}")
evil_history = write(os.path.join(work, "evil/history.dat"), b"$info=pacman\r\n$bio\r\n\r\nRed \x1b[31m\x07 \x00!\r\n\r\n$end\r\n")
rc, so, se = run(["history", "pacman", "--history", evil_history, "--mameinfo", evil_history])
note("control characters on the terminal and in XML", rc == 0 and not any(c in so for c in raw), f"history: {so[:100]!r}")
roms = os.path.join(work, "evil/roms")
write(os.path.join(roms, "evil\x1b[2J\x07.zip"), b"zip")
rc, so, se = run(["separate-roms", write(os.path.join(work, "evil/lf.txt"), seeds["listfull"]), roms, good + "/moved", "--dry-run"])
note("control characters on the terminal and in XML", rc == 0 and not any(c in so + se for c in raw), f"separate-roms: {so[:100]!r}")

# Names that are no UTF-8: refused, never another file.
odd = os.path.join(work, "odd")
write(os.path.join(odd, "in\ufffd.xml"), seeds["catalogue"])
v = write(os.path.join(odd, "v.txt"), seeds["verifyroms"])
for args, wrong in ((["list", os.fsencode(odd) + b"/in\xff.xml"], None),
                    (["convert-verifyroms", v, "-o", os.fsencode(odd) + b"/out\xff.xml"], "out\ufffd.xml"),
                    (["history", "pacman", "--history=" + good + "/history.dat", "--mameinfo", os.fsencode(good) + b"/mameinfo\xff.dat"], None)):
    rc, so, se = run(args)
    note("names that are no UTF-8", rc not in (0, "hang") and se.strip() and not (wrong and os.path.exists(os.path.join(odd, wrong))),
         f"{args[0]}: rc={rc} {se[:120]!r}")

# A chain of links as the output: every link stays, the file at its end is replaced.
chain = os.path.join(work, "chain")
os.makedirs(chain)
write(os.path.join(chain, "file"), b"old")
os.symlink("l2", os.path.join(chain, "l1"))
os.symlink("file", os.path.join(chain, "l2"))
rc, so, se = run(["convert-verifyroms", v, "-o", os.path.join(chain, "l1")])
links = [os.readlink(os.path.join(chain, n)) if os.path.islink(os.path.join(chain, n)) else None for n in ("l1", "l2")]
note("link chains as output", rc == 0 and links == ["l2", "file"] and read(os.path.join(chain, "file")) != b"old",
     f"rc={rc} links {links} {se[:100]!r}")

# A 4 GB sparse input: refused at once, not read whole.
sparse = os.path.join(work, "sparse.txt")
with open(sparse, "wb") as f:
    f.truncate(4 << 30)
t = time.time()
rc, so, se = run(["convert-verifyroms", sparse, "-o", os.path.join(work, "sparse-out.txt")], timeout=120)
note("huge sparse inputs", rc == 1 and time.time() - t < 5 and se.strip(), f"rc={rc} after {time.time() - t:.1f} s {se[:120]!r}")
os.remove(sparse)

# --emulator NAME without a folder: the NAME in the current folder is checked and started.
here = os.path.join(work, "emu/here")
on_path = os.path.join(work, "emu/path")
lister = b"#!/bin/sh\ncat '" + os.fsencode(os.path.join(fixtures, "game.xml")) + b"'\n"
os.chmod(write(os.path.join(here, "fakemame"), lister), 0o755)
os.chmod(write(os.path.join(on_path, "fakemame"), b"#!/bin/sh\nexit 7\n"), 0o755)
rc, so, se = run(["import-catalogue", "--emulator", "fakemame", "-o", os.path.join(work, "emu/out.xml")], cwd=here,
                 extra_env={"PATH": on_path + ":" + os.environ.get("PATH", "")})
note("the emulator named without a folder", rc == 0, f"rc={rc} {se[-120:]!r}")

# A generated SDLMAME script whose cd fails runs nothing from the caller's folder.
cfg = os.path.join(work, "script-cfg")
write(os.path.join(cfg, "Vorlane/Vorlane.conf"), b"[General]\nExecutionPath=/no/such/folder/mame\n")
scripts = os.path.join(work, "scripts")
os.makedirs(scripts)
caller = os.path.join(work, "caller")
os.chmod(write(os.path.join(caller, "mame"), b"#!/bin/sh\ntouch ran\n"), 0o755)
for fmt in (0, 1):
    rc, so, se = run(["make-script", "pacman", "--format", str(fmt), "--emulator", "0", "--filename", "0", "-o", scripts],
                     extra_env={"XDG_CONFIG_HOME": cfg})
    script = so.decode().strip()
    sh = subprocess.run(["/bin/sh", script], cwd=caller, capture_output=True) if rc == 0 else None
    note("scripts whose cd fails", rc == 0 and sh.returncode != 0 and not os.path.exists(os.path.join(caller, "ran")),
         f"format {fmt}: rc={rc} {se[:100]!r}")

shutil.rmtree(work, ignore_errors=True)
print(f"{'attack':45s} {'cases':>7s} {'failures':>9s}")
total = [0, 0]
for kind, (tried, failed) in results.items():
    print(f"{kind:45s} {tried:7d} {failed:9d}")
    total[0] += tried
    total[1] += failed
print(f"{'total':45s} {total[0]:7d} {total[1]:9d}")
sys.exit(1 if total[1] else 0)
