<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Voice Mail</source>
        <translation>תא קולי</translation>
    </message>
    <message>
        <source>Hotline</source>
        <translation>קו חם</translation>
    </message>
    <message>
        <source>Voice Mail Number</source>
        <translation>מספר תא קולי</translation>
    </message>
    <message>
        <source>Mailbox Name</source>
        <translation>שם התיבה</translation>
    </message>
    <message>
        <source>Hotline Number</source>
        <translation>מספר קו חם</translation>
    </message>
    <message>
        <source>Delay (0-10 s)</source>
        <translation>השהיה (0-10 שנ׳)</translation>
    </message>
    <message>
        <source>Invalid hotline number!</source>
        <translation>מספר קו חם לא תקין!</translation>
    </message>
    <message>
        <source>Invalid hotline delay!</source>
        <translation>השהיית קו חם לא תקינה!</translation>
    </message>
</context>
</TS>
