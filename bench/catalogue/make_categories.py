#!/usr/bin/env python3
"""Category files for the benchmarks (the community's files are not on this
machine): a catver.ini, an nplayers.ini and a folder-format genre.ini naming
every set of a catalogue, with made-up but plausible values.
usage: make_categories.py CATALOGUE OUT_DIR"""
import os, random, re, sys

catalogue, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
names = re.findall(r'<attribute name="romid" type="string">([^<]*)</attribute>', open(catalogue, encoding='utf-8').read())
rng = random.Random(251)
genres = ['Shooter', 'Maze', 'Platform', 'Fighter', 'Sports', 'Puzzle', 'Driving', 'Casino', 'Computer', 'Console',
          'Slot Machine', 'Quiz', 'Climbing', 'Ball & Paddle', 'Misc.']
subs = ['Flying', 'Walking', 'Collect', 'Versus', 'Soccer', 'Match', 'Race', 'Cards', 'Home System', 'Reels',
        'Gun', 'Horizontal', 'Vertical', 'Digging', 'Breakout']
versions = ['.%d' % v for v in range(36, 252)]
with open(os.path.join(out, 'catver.ini'), 'w', newline='\r\n') as f:
    f.write(';; catver.ini for the benchmarks\n[Category]\n')
    for n in names:
        mature = ' * Mature *' if rng.random() < 0.03 else ''
        f.write('%s=%s / %s%s\n' % (n, rng.choice(genres), rng.choice(subs), mature))
    f.write('\n[VerAdded]\n')
    for n in names:
        f.write('%s=%s\n' % (n, rng.choice(versions)))
with open(os.path.join(out, 'nplayers.ini'), 'w', newline='\r\n') as f:
    f.write('[NPlayers]\n')
    for n in names:
        f.write('%s=%s\n' % (n, rng.choice(['1P', '2P alt', '2P sim', '4P alt / 2P sim', '???', 'BIOS'])))
with open(os.path.join(out, 'genre.ini'), 'w', newline='\r\n') as f:
    f.write('[FOLDER_SETTINGS]\nRootFolderIcon mame\nSubFolderIcon folder\n\n[ROOT_FOLDER]\n\n')
    by = {}
    for n in names:
        by.setdefault(rng.choice(genres), []).append(n)
    for g in sorted(by):
        f.write('[%s]\n%s\n\n' % (g, '\n'.join(by[g])))
