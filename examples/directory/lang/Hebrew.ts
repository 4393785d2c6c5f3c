<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Directory</source>
        <translation>ספר טלפונים</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>אנשי קשר</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>קבוצות</translation>
    </message>
    <message>
        <source>Always Forward</source>
        <translation>העבר תמיד</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Office Number</source>
        <translation>מספר משרד</translation>
    </message>
    <message>
        <source>Mobile Number</source>
        <translation>מספר נייד</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message>
        <source>Ring Tone</source>
        <translation>צלצול</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>העבר אל</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>השם לא יכול להיות ריק!</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>מספר לא תקין!</translation>
    </message>
</context>
</TS>
