# Writes the seed inputs of the fuzz target: a selector byte, then a well-formed file of each kind.
import os, struct, sys
out = sys.argv[1]
M = struct.pack('<i', -1000000)
def name(s): return (s.ljust(10) + '\0').encode()
table = struct.pack('<ii', 2, 3) + name('Row') + name('Col') + name('a') * 5 + name('b') * 5 + struct.pack('<25i', *range(25))
prop = struct.pack('<id', 2, 0.5) + name('Event') + name('Group') + name('g') * 5 + struct.pack('<10i', *range(10))
mean = struct.pack('<id', 2, 0.0) + name('A') + name('B') + name('Yes') + struct.pack('<h3d', 3, 1.0, 2.0, 3.0) + struct.pack('<h2d', 2, 4.0, 5.0)
reg = name('X') + name('Y') + struct.pack('<h4d', 2, 1.0, 2.0, 3.0, 4.0)
cat = b''.join((('Title %d' % n).ljust(60).encode() + b'\0' + struct.pack('<h', n)) for n in (0, 2, 5))
for k, body in enumerate([table, prop, mean, reg, cat]):
    with open(os.path.join(out, 'seed%d' % k), 'wb') as f:
        f.write(bytes([k]) + body)
