#!/usr/bin/env python3
"""Checks a translation file: every source text has a finished translation,
and every translation keeps the placeholders (%1..%9) of its source.

usage: check_ts.py FILE.ts
Exit status 0 when it holds, 1 with one line for each fault.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%([1-9])')


def faults(path):
    found = []
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            where = f'[{name}] {source!r}'
            kind = translation.get('type') if translation is not None else 'missing'
            if translation is None or kind in ('unfinished', 'missing'):
                found.append(f'not translated: {where}')
                continue
            if kind in ('vanished', 'obsolete'):
                continue
            text = translation.text or ''
            if source and not text:
                found.append(f'empty translation: {where}')
            wanted = sorted(PLACEHOLDER.findall(source))
            seen = sorted(PLACEHOLDER.findall(text))
            if wanted != seen:
                found.append(f'placeholders {wanted} became {seen}: {where} -> {text!r}')
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    found = faults(sys.argv[1])
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
