<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- English that writes two glossary terms another way: glossary.py must
     name both (see translations.glossary_finds_two_spellings). -->
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>town</name>
    <message>
        <source>５０GOLDになりますよ。</source>
        <translation>That'll be 50 GOLD.</translation>
    </message>
    <message>
        <source>%1のオーバーブレイクは、%2上昇した</source>
        <translation>%1's overbreak rose by %2.</translation>
    </message>
    <message>
        <source>オーバーブレイク</source>
        <translation>Overbreak</translation>
    </message>
</context>
</TS>
