#!/usr/bin/env python3
"""The long attack run against vorlane-tool: malformed inputs for the
file-reading verbs, the real -listxml cut short, kills in the middle of
writes, full and read-only output folders, FIFOs, ROM separation with bad
lists, imports from stub emulators, damaged settings files and set names
that are no file name. Prints one line per kind of attack and a table of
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


def run(args, timeout=60, extra_env=None):
    e = dict(env, **(extra_env or {}))
    try:
        p = subprocess.run([tool] + args, capture_output=True, timeout=timeout, env=e, stdin=subprocess.DEVNULL)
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

shutil.rmtree(work, ignore_errors=True)
print(f"{'attack':45s} {'cases':>7s} {'failures':>9s}")
total = [0, 0]
for kind, (tried, failed) in results.items():
    print(f"{kind:45s} {tried:7d} {failed:9d}")
    total[0] += tried
    total[1] += failed
print(f"{'total':45s} {total[0]:7d} {total[1]:9d}")
sys.exit(1 if total[1] else 0)
