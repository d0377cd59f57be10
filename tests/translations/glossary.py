#!/usr/bin/env python3
"""One term, one spelling: no English text writes a glossary term the way
the glossary's "One spelling" table forbids (GOLD for gold, Exp for EXP,
a gift to the temple for an offering).

usage: glossary.py GLOSSARY.md FILE...
Each FILE is a translation file (.ts: every finished translation is read)
or a plain English text (a desktop entry's English, a manual page). A
forbidden spelling is matched as a whole word, with its case as written.
Exit status 0 when no text uses one, 1 with one line for each use.
"""
import re
import sys
import xml.etree.ElementTree as ET


def forbidden(glossary):
    """{spelling: the term to write instead} from the "One spelling" table."""
    rules, inside = {}, False
    with open(glossary, encoding='utf-8') as f:
        for line in f:
            if line.startswith('## '):
                inside = line.strip() == '## One spelling'
                continue
            if not inside or not line.startswith('|') or line.startswith('|---'):
                continue
            cells = [c.strip() for c in line.strip().strip('|').split('|')]
            if len(cells) != 2 or cells[0] == 'Write':
                continue
            for spelling in cells[1].split(','):
                spelling = spelling.strip().strip('"')
                if spelling:
                    rules[spelling] = cells[0]
    if not rules:
        sys.exit(f'{glossary}: no "One spelling" table')
    return rules


def texts(path):
    """(where, English text) of a file."""
    if path.endswith('.ts'):
        for context in ET.parse(path).getroot().iter('context'):
            name = context.findtext('name')
            for message in context.iter('message'):
                translation = message.find('translation')
                if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                    continue
                yield f'{path} [{name}] {message.findtext("source")!r}', translation.text or ''
    else:
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                yield f'{path}:{number}', line


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rules = forbidden(sys.argv[1])
    patterns = [(re.compile(r'(?<![\w-])' + re.escape(s) + r'(?![\w-])'), s, term) for s, term in rules.items()]
    found = []
    for path in sys.argv[2:]:
        for where, text in texts(path):
            for pattern, spelling, term in patterns:
                if pattern.search(text):
                    found.append(f'{where}: "{spelling}" where the glossary writes {term}: {text.strip()!r}')
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
