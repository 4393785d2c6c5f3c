<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Always Forward</source>
        <translation>Renvoi permanent</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Office Number</source>
        <translation>Numéro du bureau</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>Numéro de mobile</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Ring Tone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>Le nom ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>Numéro non valide !</translation>
    </message>
</context>
</TS>
