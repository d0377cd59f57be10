<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>battle</name>
    <message>
        <source>%1は%2に攻撃！</source>
        <translation>%1 attacks!</translation>
    </message>
    <message>
        <source>どうしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は逃げ出した！</source>
        <translation>%1 ran away!</translation>
    </message>
</context>
</TS>
