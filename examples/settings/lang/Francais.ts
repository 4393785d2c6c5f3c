<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>Ligne directe</translation>
    </message>
    <message>
        <source>Voice Mail Number</source>
        <translation>Numéro de messagerie</translation>
    </message>
    <message>
        <source>Mailbox Name</source>
        <translation>Nom de la boîte</translation>
    </message>
    <message>
        <source>Hotline Number</source>
        <translation>Numéro de ligne directe</translation>
    </message>
    <message>
        <source>Delay (0-10 s)</source>
        <translation>Délai (0-10 s)</translation>
    </message>
    <message>
        <source>Invalid hotline number!</source>
        <translation>Numéro de ligne directe non valide !</translation>
    </message>
    <message>
        <source>Invalid hotline delay!</source>
        <translation>Délai de ligne directe non valide !</translation>
    </message>
</context>
</TS>
