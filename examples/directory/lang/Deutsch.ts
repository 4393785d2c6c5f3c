<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Directory</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Always Forward</source>
        <translation>Immer umleiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Office Number</source>
        <translation>Büronummer</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Mobilnummer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Ring Tone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Umleiten an</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>Ungültige Nummer!</translation>
    </message>
</context>
</TS>
