#!/usr/bin/env python3
"""same_record.py A B: exit 0 when two kv_data files hold the same slots (the
middle number of each of the 101 lines) and the same name bytes; 1 with the
first difference otherwise."""
import sys


def record(path):
    lines = open(path, 'rb').read().split(b'\r\n')
    slots = [line.split(b',')[1].strip() for line in lines[:101]]
    return slots, lines[101]


a, b = record(sys.argv[1]), record(sys.argv[2])
for i, (x, y) in enumerate(zip(a[0], b[0])):
    if x != y:
        print(f'slot {i}: {x.decode()} against {y.decode()}')
        sys.exit(1)
if a[1] != b[1]:
    print(f'name: {a[1]!r} against {b[1]!r}')
    sys.exit(1)
sys.exit(0)
