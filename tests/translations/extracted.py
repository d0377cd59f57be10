#!/usr/bin/env python3
"""Every Japanese string literal of the game's C++ reaches the translators.

A literal with kana, kanji, Japanese punctuation or full-width forms is a
text a Japanese player reads, unless it is one of the few listed in
translations/untranslated.tsv (object names, keys that are never shown). Such a
text must be one lupdate extracts, or the English game would show it in
Japanese and no check of the .ts file could see it. This runs lupdate over
the folders given, as the build does, and reports every Japanese literal
that is neither extracted nor listed.

usage: extracted.py --lupdate PATH --work FOLDER [--allow FILE.tsv] SOURCE_ROOT FOLDER...
Exit status 0 when every literal is extracted or listed, 1 with one line for each
fault (and for each entry of the list that no longer matches a literal).
"""
import argparse
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

JAPANESE = re.compile('[\u3000-\u303f\u3040-\u309f\u30a0-\u30ff\u31f0-\u31ff'
                      '\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]')
SUFFIXES = ('.cpp', '.h')
ESCAPES = {'n': '\n', 't': '\t', 'r': '\r', '0': '\0', '\\': '\\', '"': '"', "'": "'", '?': '?',
           'a': '\a', 'b': '\b', 'f': '\f', 'v': '\v'}


def unescape(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != '\\':
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n == 'x':
            m = re.match(r'[0-9a-fA-F]+', body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif n in 'uU':
            width = 4 if n == 'u' else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif n in '01234567':
            m = re.match(r'[0-7]{1,3}', body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(ESCAPES.get(n, n))
            i += 2
    return ''.join(out)


def literals(text):
    """(line, string) for each string literal of a C++ source, adjacent
    literals joined as the compiler joins them."""
    found = []       # [line, [pieces]]
    joinable = False  # only blanks and comments since the last literal
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == '\n':
            line += 1
            i += 1
        elif c in ' \t\r\f\v':
            i += 1
        elif text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += text.count('\n', i, end)
            i = end
        elif c == '#':
            # #include <…> names a file; other directives' "…" are still
            # literals (a #define's text).
            if re.match(r'#\s*include', text[i:]):
                i = text.find('\n', i)
                i = n if i < 0 else i
            else:
                i += 1
            joinable = False
        elif c.isalpha() or c == '_':
            m = re.match(r'\w+', text[i:])
            word = m.group(0)
            after = i + len(word)
            if after < n and text[after] == '"' and word in ('R', 'u8R', 'uR', 'UR', 'LR'):
                close = text.index('(', after)
                delim = text[after + 1:close]
                end = text.index(')' + delim + '"', close)
                piece = text[close + 1:end]
                start = line
                line += text.count('\n', i, end)
                i = end + len(delim) + 2
                add(found, joinable, start, piece)
                joinable = True
            elif after < n and text[after] == '"' and word in ('u8', 'u', 'U', 'L'):
                i = after  # the literal itself follows
            elif after < n and text[after] == "'" and word in ('u8', 'u', 'U', 'L'):
                i = skip_char(text, after)
                joinable = False
            else:
                i = after
                joinable = False
        elif c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
            # Numbers, with their ' separators and suffixes.
            m = re.match(r"[0-9A-Za-z_.']+", text[i:])
            i += len(m.group(0))
            joinable = False
        elif c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            add(found, joinable, line, unescape(text[i + 1:j]))
            i = j + 1
            # A user-defined literal's suffix (u"…"_s) belongs to the literal.
            m = re.match(r'_[A-Za-z_0-9]*', text[i:])
            if m:
                i += len(m.group(0))
            joinable = True
        elif c == "'":
            i = skip_char(text, i)
            joinable = False
        else:
            i += 1
            joinable = False
    return [(where, ''.join(pieces)) for where, pieces in found]


def add(found, joinable, line, piece):
    if joinable and found:
        found[-1][1].append(piece)
    else:
        found.append([line, [piece]])


def skip_char(text, i):
    j = i + 1
    while text[j] != "'":
        j += 2 if text[j] == '\\' else 1
    return j + 1


def sources(root, folders):
    for folder in folders:
        for where, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(where, name), root)


def extracted(lupdate, root, folders, work):
    """Every source text lupdate takes from the folders, with the options the
    build gives it."""
    os.makedirs(work, exist_ok=True)
    ts = os.path.join(work, 'extracted.ts')
    if os.path.exists(ts):
        os.remove(ts)
    subprocess.run([lupdate, '-source-language', 'ja', '-no-obsolete', '-locations', 'none',
                    '-tr-function-alias', 'QT_TRANSLATE_NOOP+=KV_TEXT', *folders, '-ts', ts],
                   cwd=root, check=True, stdout=subprocess.DEVNULL)
    return {m.findtext('source') or '' for m in ET.parse(ts).getroot().iter('message')}


def allowed(path):
    """The list of Japanese literals that are not texts: file, literal, reason."""
    entries = {}
    if not path:
        return entries
    with open(path, encoding='utf-8') as f:
        for number, row in enumerate(f, 1):
            row = row.rstrip('\n')
            if not row or row.startswith('#'):
                continue
            parts = row.split('\t')
            if len(parts) != 3 or not parts[2].strip():
                sys.exit(f'{path}:{number}: want "file<TAB>literal<TAB>why it is not a text"')
            entries[(parts[0], unescape(parts[1]))] = number
    return entries


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--work', required=True)
    parser.add_argument('--allow')
    parser.add_argument('root')
    parser.add_argument('folders', nargs='+')
    args = parser.parse_args()

    known = extracted(args.lupdate, args.root, args.folders, args.work)
    allow = allowed(args.allow)
    used = set()
    faults = []
    for path in sources(args.root, args.folders):
        with open(os.path.join(args.root, path), encoding='utf-8') as f:
            text = f.read()
        for line, literal in literals(text):
            if not JAPANESE.search(literal) or literal in known:
                continue
            if (path, literal) in allow:
                used.add((path, literal))
                continue
            faults.append(f'{path}:{line}: not extracted by lupdate: {literal!r}')
    for key, number in sorted(allow.items(), key=lambda e: e[1]):
        if key not in used:
            faults.append(f'{args.allow}:{number}: no such literal left in {key[0]}: {key[1]!r}')
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} Japanese literal(s) would never reach a translation: write them as '
              'docs/translating.md says, or list a literal that is not a text in translations/untranslated.tsv')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
