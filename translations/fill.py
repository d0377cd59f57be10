#!/usr/bin/env python3
# Fills translations/korvalis_en.ts from translations/english.py and lists
# what it has no English for. Run after `update_translations`.
import html, os, re, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from english import T
path = os.path.join(here, 'korvalis_en.ts')
s = open(path, encoding='utf-8').read()
missing = []
def context(m):
    body = m.group(0)
    name = re.search(r'<name>(.*?)</name>', body).group(1)
    def message(mm):
        msg = mm.group(0)
        src = html.unescape(re.search(r'<source>(.*?)</source>', msg, re.S).group(1))
        en = T.get((name, src), T.get(('*', src)))
        if en is None:
            missing.append((name, src))
            return msg
        msg = re.sub(r'<translation[^>]*>.*?</translation>|<translation[^>]*/>',
                     '<translation>' + html.escape(en, quote=False) + '</translation>', msg, flags=re.S)
        return msg
    return re.sub(r'<message>.*?</message>', message, body, flags=re.S)
s = re.sub(r'<context>.*?</context>', context, s, flags=re.S)
open(path, 'w', encoding='utf-8').write(s)
for name, src in missing: print(f'missing [{name}] {src!r}')
sys.exit(1 if missing else 0)
