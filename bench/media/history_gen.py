#!/usr/bin/env python3
"""history_gen.py OUT [SIZE_MB] [TAG]

Writes a history.dat (TAG "$bio", the default) or mameinfo.dat (TAG
"$mame") of about SIZE_MB megabytes in the real files' shape: comment
header, entries whose "$info=" line lists one or several set names (mostly
with a trailing comma), the tag line, paragraphs separated by empty lines,
"$end"; CR LF line ends. Set names are short and many are prefixes of
others ("beko1", "beko10"). Prints, tab-separated, a set name from an entry
near the end of the file and that entry's "$info=" line."""
import random
import sys

out_path = sys.argv[1]
size = int(float(sys.argv[2]) * 1024 * 1024) if len(sys.argv) > 2 else 40 * 1024 * 1024
tag = sys.argv[3] if len(sys.argv) > 3 else "$bio"
rng = random.Random(1942)
words = ("the game player players arcade enemy enemies stage stages bonus score points "
         "ship fighter shoot fire bomb power up level boss final round credit coin "
         "released japan version original sequel famous music sound board hardware "
         "cabinet upright cocktail joystick buttons control panel screen vertical "
         "horizontal monitor graphics sprites colour palette ported home console "
         "designed programmed company licensed distributed america europe known "
         "trivia technical series tips tricks secret hidden extra life lives time").split()
syllables = "ba be bo ca co da de do fa fi ga go ha ka ke ko ma mi mo na ne no pa po ra ro sa so ta to wa za".split()

def set_name(i):
    n = "".join(rng.choice(syllables) for _ in range(rng.randint(2, 3)))
    return f"{n}{i}"

def paragraph():
    sent = []
    for _ in range(rng.randint(2, 7)):
        s = " ".join(rng.choice(words) for _ in range(rng.randint(6, 18)))
        sent.append(s[0].upper() + s[1:] + ".")
    return " ".join(sent)

out = bytearray()
out += b"## REVISION: 0.251\r\n## EXAMPLE: Generated for benchmarking.\r\n##\r\n\r\n"
i = 0
last = None
last_line = None
while len(out) < size:
    names = [set_name(i + k) for k in range(rng.choice((1, 2, 3, 4, 6, 9, 14)))]
    i += len(names)
    info = ",".join(names) + ("," if rng.random() < 0.85 or len(names) > 1 else "")
    body = [f"{names[0].capitalize()} (c) {rng.randint(1975, 2005)} Company.", ""]
    for _ in range(rng.randint(3, 12)):
        body.append(("- TRIVIA -" if rng.random() < 0.2 else paragraph()))
        body.append("")
    entry = "$info=" + info + "\r\n" + tag + "\r\n\r\n" + "\r\n".join(body) + "\r\n$end\r\n\r\n"
    out += entry.encode("ascii")
    if len(out) > size * 0.97 and last is None:
        last = names[len(names) // 2]
        last_line = "$info=" + info
with open(out_path, "wb") as f:
    f.write(out)
print(f"{last}\t{last_line}")
