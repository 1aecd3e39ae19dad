# Writes the seed inputs of one fuzz target into a directory: python3 seeds.py target directory.
# Each seed is a selector byte, then a well-formed file of each kind, and files at the limits
# (200 values, 200 pairs, 40 records, damaged records among them) so that the long inputs are
# reached from the start; for the key decoder, the byte of "more may come" and terminal input.
import hashlib, os, struct, sys
target, out = sys.argv[1], sys.argv[2]
M = struct.pack('<i', -1000000)
def name(s, width=10): return (s.ljust(width) + '\0').encode()
def record(title, n): return title.ljust(60).encode() + b'\0' + struct.pack('<h', n)

def data_files():
    table = struct.pack('<ii', 2, 3) + name('Row') + name('Col') + name('a') * 5 + name('b') * 5 + struct.pack('<25i', *range(25))
    prop = struct.pack('<id', 2, 0.5) + name('Event') + name('Group') + name('g') * 5 + struct.pack('<10i', *range(10))
    mean = struct.pack('<id', 2, 0.0) + name('A') + name('B') + name('Yes') + struct.pack('<h3d', 3, 1.0, 2.0, 3.0) + struct.pack('<h2d', 2, 4.0, 5.0)
    reg = name('X') + name('Y') + struct.pack('<h4d', 2, 1.0, 2.0, 3.0, 4.0)
    cat = b''.join(record('Title %d' % n, n) for n in (0, 2, 5))
    table2 = struct.pack('<ii', 2, 2) + name('Test') + name('Disease') + name('a') * 5 + name('b') * 5 + struct.pack('<25i', 12, 3, 0, 0, 0, 5, 30, 0, 0, 0, *([0] * 15))
    prop1 = struct.pack('<id', 1, 0.25) + name('Event') + name('Group') + name('g') * 5 + struct.pack('<10i', 7, 13, *([0] * 8))
    paired = struct.pack('<id', 2, 0.0) + name('A') + name('B') + name('Yes') + struct.pack('<h3d', 3, 1.0, 2.5, 3.0) + struct.pack('<h3d', 3, 4.0, 5.0, 7.5)
    mean_full = (struct.pack('<id', 2, 1.5) + name('A') + name('B') + name('No') +
                 struct.pack('<h', 200) + struct.pack('<200d', *range(200)) + struct.pack('<h', 200) + struct.pack('<200d', *range(200)))
    reg_full = name('X') + name('Y') + struct.pack('<h', 200) + struct.pack('<400d', *range(400))
    cat_full = b''.join(record('Title %d' % n, n) for n in range(39, -1, -1))
    cat_damaged = b''.join(record('Title %d' % n, n) for n in (3, 40, 3, -1, 7) + tuple(range(8, 43))) + b'part'
    sur_row = lambda t, e, g: struct.pack('<db', t, e) + name(g)
    missing = struct.pack('<Q', 0xC6393E5939A08CE4)
    sur_times = struct.pack('<2d', 12.0, 24.0) + missing * 3
    sur_of = lambda rows: b'SUR\x01' + name('Weeks') + name('Relapse') + name('Arm') + sur_times + struct.pack('<h', len(rows)) + b''.join(sur_row(*r) for r in rows)
    sur = sur_of([(9, 1, 'A'), (13, 0, 'A'), (5, 1, 'B'), (8, 1, 'B'), (12, 0, 'B')])
    sur_five = sur_of([(k % 37 + 0.5, k % 3 != 0, 'G%d' % (k % 5)) for k in range(390)])
    agr = (b'AGR\1' + struct.pack('<i', 3) + name('Reader A') + name('Reader B') + name('a') * 5 +
           struct.pack('<25i', 22, 7, 1, 0, 0, 5, 14, 3, 0, 0, 2, 4, 19, 0, 0, *([0] * 10)))
    agr2 = (b'AGR\1' + struct.pack('<i', 2) + name('Before') + name('After') + name('b') * 5 +
            struct.pack('<25i', 25, 0, 0, 0, 0, 0, 18, 0, 0, 0, *([0] * 15)))
    strata = lambda design: (b'STR\1' + struct.pack('<ii', 3, design) + name('Smoker') + name('Cancer') +
                             b''.join(name('S%d' % k) for k in range(10)) +
                             struct.pack('<12i', 41, 13, 216, 147, 0, 0, 5, 10, 25, 0, 120, 90) + M * 28)
    roc_of = lambda tests, rows: (b'ROC\x01' + struct.pack('<i', tests) + name('Biopsy') + name('CRP') + name('PCT') +
                                  name('Higher') + name('Lower') + struct.pack('<h', len(rows)) +
                                  b''.join(struct.pack('<%dd' % len(r), *r) for r in rows))
    roc = roc_of(1, [(1, 12.5), (0, 3.0), (1, 7.0), (0, 2.25), (1, 9.0), (0, 4.0)])
    roc_two = roc_of(2, [(k % 3 == 0, (k * 7) % 23 + 0.5, (k * 5) % 19) for k in range(150)])
    rate = (b'RAT\x01' + struct.pack('<ii', 3, 1000) + name('years') + name('Smokers') + name('Former') + name('Never') +
            name('') * 2 + struct.pack('<5d', 15, 30, 0, 0, 0) + struct.pack('<5d', 1200, 1500, 900, 1, 1))
    mlr_of = lambda model, names, rows: (b'MLR\x01' + bytes([model]) + b''.join(name(n) for n in names + [''] * (11 - len(names))) +
                                          struct.pack('<h', len(rows)) + b''.join(b''.join(name(c) for c in r + [''] * (11 - len(r))) for r in rows))
    mlr = mlr_of(0, ['y', 'x', 'g'], [[str(k % 2), str(k * 7 % 11), 'abc'[k % 3]] for k in range(12)])
    mlr_wide = mlr_of(1, ['y'] + ['x%d' % k for k in range(10)],
                      [[str(k % 13)] + [('L%d' % ((k * c) % 8)) if c > 6 else str((k * c + k // 3) % 17) for c in range(1, 11)] for k in range(300)])
    grp_of = lambda groups: (b'GRP\x01' + struct.pack('<i', len(groups)) + name('Weight') +
                             b''.join(name('G%d' % k) for k in range(len(groups))) + name('') * (5 - len(groups)) +
                             b''.join(struct.pack('<h%dd' % len(g), len(g), *g) for g in groups))
    grp = grp_of([[4.17, 5.58, 5.18, 6.11], [4.81, 4.17, 4.41], [6.31, 5.12, 5.54, 5.5, 5.37]])
    grp_five = grp_of([[(k * 7 + g) % 23 + 0.25 for k in range(80)] for g in range(5)])
    seeds = [(0, table), (0, table2), (1, prop), (1, prop1), (2, mean), (2, paired), (2, mean_full), (3, reg),
             (3, reg_full), (4, cat), (4, cat_full), (4, cat_damaged), (5, sur), (5, sur_five), (6, agr), (6, agr2),
             (7, strata(0)), (7, strata(1)), (8, roc), (8, roc_two), (9, rate),
             (10, mlr), (10, mlr_wide), (11, grp), (11, grp_five)]
    return [bytes([kind]) + body for kind, body in seeds]

def module_files():
    decision = name('Disease', 20) + name('Test', 20) + name('Treatment', 20) + struct.pack('<8d', 0.1, 1.0, 0.0, 0.8, 0.01, 0.02, 0.9, 0.95)
    header = struct.pack('<i', 3) + name('Aspirin') + name('Placebo') + name('Heparin') + name('') * 6
    patient = name('Smith', 20) + name('123', 20) + struct.pack('<h', 2) + b'Mon Feb  1 14:05:09 1988\0'
    trial = header + patient * 3 + patient[:30]
    long_trial = header + patient * 31
    meta = (struct.pack('<i', 2) + name('Deaths') + name('Drug') + name('Placebo') +
            b''.join(name('Study %d' % k) for k in range(15)) + struct.pack('<60i', *range(60)))
    head = lambda studies, kind: struct.pack('<ii', studies, kind) + name('Outcome') + name('Drug') + name('Placebo') + b''.join(name('Study %d' % k) for k in range(30))
    means = b''.join(struct.pack('<iddidd', 20 + k, 5.0 + k, 2.0, 22, 4.0, 2.5) for k in range(30))
    published = b''.join(struct.pack('<3d', 0.8 + 0.02 * k, 0.6, 1.1 + 0.02 * k) for k in range(30))
    return [b'\0' + decision, b'\1' + header, b'\1' + trial, b'\2' + meta, b'\1' + long_trial,
            b'\1' + chained_trial(), b'\1' + chained_trial()[:431 + 108 * 3 + 50],
            b'\3' + head(6, 0) + means, b'\3' + head(30, 1) + means, b'\4' + head(8, 1) + published, b'\4' + head(3, 0) + published]

# A trial file of the chained layout: permuted blocks of 4 or 6 in the strata of one factor, four
# patients in one block, each record's hash from the one before it.
def chained_trial():
    when = b'Mon Feb  1 14:05:09 1988\0'
    no_factor = name('') + bytes([0]) + name('') * 6
    definition = (b'CLIT' + bytes([2, 2]) + name('Placebo') + name('Aspirin') + name('') * 7 + bytes([1, 1] + [0] * 7) +
                  bytes([1, 4, 6, 0, 0, 1]) + name('Age') + bytes([2]) + name('<60') + name('>=60') + name('') * 4 +
                  no_factor * 2 + when + bytes(range(16)))
    assert len(definition) == 395
    last = hashlib.sha256(definition).digest()
    records = b''
    for k, treatment in enumerate((1, 2, 2, 1)):
        content = struct.pack('<I', k + 1) + name('Smith', 20) + name('C%d' % k, 20) + bytes([treatment, 1, 0, 0, 4]) + when
        last = hashlib.sha256(last + content).digest()
        records += content + last
    return definition + struct.pack('<I', 4) + last + records

def key_decoder():
    return [b'\1\x1b[A\x1b[1;5B\x1bOP\x1b[15~a', b'\0\x1b[', b'\1\xc3\xa9\xe2\x94\x80\x1b', b'\0\x1b\x1bO']

seeds = {'data_files_fuzz': data_files, 'module_files_fuzz': module_files, 'key_decoder_fuzz': key_decoder}[target]()
for k, seed in enumerate(seeds):
    with open(os.path.join(out, 'seed%d' % k), 'wb') as f:
        f.write(seed)
