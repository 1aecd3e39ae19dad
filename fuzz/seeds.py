# Writes the seed inputs of the fuzz target: a selector byte, then a well-formed file of each
# kind, and files at the limits (200 values, 200 pairs, 40 records, damaged records among them)
# so that the long inputs are reached from the start.
import os, struct, sys
out = sys.argv[1]
M = struct.pack('<i', -1000000)
def name(s): return (s.ljust(10) + '\0').encode()
def record(title, n): return title.ljust(60).encode() + b'\0' + struct.pack('<h', n)
table = struct.pack('<ii', 2, 3) + name('Row') + name('Col') + name('a') * 5 + name('b') * 5 + struct.pack('<25i', *range(25))
prop = struct.pack('<id', 2, 0.5) + name('Event') + name('Group') + name('g') * 5 + struct.pack('<10i', *range(10))
mean = struct.pack('<id', 2, 0.0) + name('A') + name('B') + name('Yes') + struct.pack('<h3d', 3, 1.0, 2.0, 3.0) + struct.pack('<h2d', 2, 4.0, 5.0)
reg = name('X') + name('Y') + struct.pack('<h4d', 2, 1.0, 2.0, 3.0, 4.0)
cat = b''.join(record('Title %d' % n, n) for n in (0, 2, 5))
mean_full = (struct.pack('<id', 2, 1.5) + name('A') + name('B') + name('No') +
             struct.pack('<h', 200) + struct.pack('<200d', *range(200)) + struct.pack('<h', 200) + struct.pack('<200d', *range(200)))
reg_full = name('X') + name('Y') + struct.pack('<h', 200) + struct.pack('<400d', *range(400))
cat_full = b''.join(record('Title %d' % n, n) for n in range(39, -1, -1))
cat_damaged = b''.join(record('Title %d' % n, n) for n in (3, 40, 3, -1, 7) + tuple(range(8, 43))) + b'part'
for k, body in enumerate([table, prop, mean, reg, cat, b'', b'', mean_full, reg_full, cat_full, cat_damaged]):
    if not body: continue
    with open(os.path.join(out, 'seed%d' % k), 'wb') as f:
        f.write(bytes([k % 5]) + body)
