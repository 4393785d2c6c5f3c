<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Network configuration has changed, shall become effective after the restart?</source>
        <translation>The network settings have changed and take effect after a restart. Restart now?</translation>
    </message>
</context>
</TS>
