<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>Sprachbox</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>Direktruf</translation>
    </message>
    <message>
        <source>Voice Mail Number</source>
        <translation>Sprachbox-Nummer</translation>
    </message>
    <message>
        <source>Mailbox Name</source>
        <translation>Name des Postfachs</translation>
    </message>
    <message>
        <source>Hotline Number</source>
        <translation>Direktrufnummer</translation>
    </message>
    <message>
        <source>Delay (0-10 s)</source>
        <translation>Verzögerung (0-10 s)</translation>
    </message>
    <message>
        <source>Invalid hotline number!</source>
        <translation>Ungültige Direktrufnummer!</translation>
    </message>
    <message>
        <source>Invalid hotline delay!</source>
        <translation>Ungültige Direktruf-Verzögerung!</translation>
    </message>
</context>
</TS>
