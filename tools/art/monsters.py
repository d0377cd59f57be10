"""Rewrites every picture of assets/art/monsters/ (run from anywhere)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import monsters_a
import monsters_b
import monsters_bosses
import monsters_c
import monsters_d

for module in (monsters_a, monsters_b, monsters_c, monsters_d, monsters_bosses):
    for name in dir(module):
        fn = getattr(module, name)
        if callable(fn) and getattr(fn, '__module__', None) == module.__name__ \
                and name not in ('drop', 'pool', 'waves', 'rubble', 'snake'):
            fn()
