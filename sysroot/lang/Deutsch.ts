<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>Keine Kontakte</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>Dieser Kontakt existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Changed elsewhere meanwhile: %1. Overwrite?</source>
        <translation>Inzwischen anderswo geändert: %1. Überschreiben?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Success Saved!</source>
        <translation>Erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Bitte nicht stören</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>Konto 1</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you want to discard your change?</source>
        <translation>Möchten Sie Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Network configuration has changed, shall become effective after the restart?</source>
        <translation>Die Netzwerkeinstellungen wurden geändert und gelten erst nach einem Neustart. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Bitte Passwort eingeben</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>Ungültige Uhrzeit!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Ungültiges Datum!</translation>
    </message>
    <message>
        <source>Invalid port!</source>
        <translation>Ungültiger Port!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Ungültige IP-Adresse!</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>DND Status</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Return Code</source>
        <translation>Antwortcode</translation>
    </message>
    <message>
        <source>Line Active</source>
        <translation>Leitung aktiv</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Register Name</source>
        <translation>Registrierungsname</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>SIP Server</source>
        <translation>SIP-Server</translation>
    </message>
    <message>
        <source>SIP Port</source>
        <translation>SIP-Port</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>WAN Port Type</source>
        <translation>WAN-Anschluss</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Reboot the phone now?</source>
        <translation>Telefon jetzt neu starten?</translation>
    </message>
    <message>
        <source>Local Directory</source>
        <translation>Lokales Telefonbuch</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Sperrliste</translation>
    </message>
    <message>
        <source>Remote Phone Book</source>
        <translation>Entferntes Telefonbuch</translation>
    </message>
    <message>
        <source>All Calls</source>
        <translation>Alle Anrufe</translation>
    </message>
    <message>
        <source>Missed Calls</source>
        <translation>Verpasste Anrufe</translation>
    </message>
    <message>
        <source>Placed Calls</source>
        <translation>Gewählte Anrufe</translation>
    </message>
    <message>
        <source>Received Calls</source>
        <translation>Angenommene Anrufe</translation>
    </message>
    <message>
        <source>Setup: Language</source>
        <translation>Einrichtung: Sprache</translation>
    </message>
    <message>
        <source>Setup: Network</source>
        <translation>Einrichtung: Netzwerk</translation>
    </message>
    <message>
        <source>Line edits</source>
        <translation>Eingabefelder</translation>
    </message>
    <message>
        <source>Combo boxes</source>
        <translation>Auswahllisten</translation>
    </message>
    <message>
        <source>Check and radio</source>
        <translation>Kästchen und Optionen</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Bildlauf</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Optionsmenü</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>Auto-Annahme</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Ring tone 1</source>
        <translation>Klingelton 1</translation>
    </message>
    <message>
        <source>Ring tone 2</source>
        <translation>Klingelton 2</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Netzwerkmodus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Phone name</source>
        <translation>Telefonname</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Paired devices</source>
        <translation>Gekoppelte Geräte</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Wallpaper (icon missing)</source>
        <translation>Hintergrundbild (Symbol fehlt)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Gekoppelt</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Kept note</source>
        <translation>Bleibender Hinweis</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>SIP server</source>
        <translation>SIP-Server</translation>
    </message>
    <message>
        <source>Voice mail</source>
        <translation>Sprachbox</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Up, Down: field to field</source>
        <translation>Auf, Ab: von Feld zu Feld</translation>
    </message>
    <message>
        <source>Left, Right: the value</source>
        <translation>Links, Rechts: der Wert</translation>
    </message>
    <message>
        <source>Digits: text in edits</source>
        <translation>Ziffern: Text in Feldern</translation>
    </message>
    <message>
        <source>Call forwarding</source>
        <translation>Rufumleitung</translation>
    </message>
    <message>
        <source>Forward incoming calls to voice mail?</source>
        <translation>Eingehende Anrufe an die Sprachbox umleiten?</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Ohne Antw.</translation>
    </message>
    <message>
        <source>The screen under the mask</source>
        <translation>Der Bildschirm unter der Maske</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Keys 0-9, * and # type; the left soft key changes the input, Delete erases.</source>
        <translation>Tasten 0-9, * und # schreiben; der linke Softkey wechselt die Eingabe, Löschen löscht.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Bedienelemente</translation>
    </message>
    <message>
        <source>Frame list</source>
        <translation>Listenrahmen</translation>
    </message>
    <message>
        <source>Input method</source>
        <translation>Eingabemethode</translation>
    </message>
    <message>
        <source>Popup box</source>
        <translation>Dialogfeld</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Einstellungsseite</translation>
    </message>
    <message>
        <source>246 by 36</source>
        <translation>246 mal 36</translation>
    </message>
    <message>
        <source>300 by 40</source>
        <translation>300 mal 40</translation>
    </message>
    <message>
        <source>180 by 30</source>
        <translation>180 mal 30</translation>
    </message>
    <message>
        <source>marker colour: no field</source>
        <translation>Markierungsfarbe: kein Feld</translation>
    </message>
    <message>
        <source>Desk phone</source>
        <translation>Tischtelefon</translation>
    </message>
    <message>
        <source>Office headset</source>
        <translation>Büro-Headset</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Empfang</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <translation>Ruf 1</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <translation>Ruf 2</translation>
    </message>
    <message>
        <source>Ring 3</source>
        <translation>Ruf 3</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Keine Gruppen</translation>
    </message>
    <message>
        <source>Tree list</source>
        <translation>Baumliste</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>Anruf an</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Nummer eingeben</translation>
    </message>
    <message>
        <source>Recent calls</source>
        <translation>Letzte Anrufe</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Last call:</source>
        <translation>Letzter Anruf:</translation>
    </message>
    <message>
        <source>Type digits to find a contact by name or number. Down moves into the list, OK calls.</source>
        <translation>Ziffern tippen, um einen Kontakt nach Name oder Nummer zu finden. Ab führt in die Liste, OK ruft an.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search table, six rows a page (7 results: 2 pages).</source>
        <translation>Suchtabelle, sechs Zeilen pro Seite (7 Treffer: 2 Seiten).</translation>
    </message>
    <message>
        <source>Row 1: a name equal to its number, one line.</source>
        <translation>Zeile 1: ein Name gleich seiner Nummer, eine Zeile.</translation>
    </message>
    <message>
        <source>Rows 2, 4, 5: photos from the directory.</source>
        <translation>Zeilen 2, 4, 5: Fotos aus dem Telefonbuch.</translation>
    </message>
    <message>
        <source>Rows 3, 6: no photo, the default picture.</source>
        <translation>Zeilen 3, 6: kein Foto, das Standardbild.</translation>
    </message>
    <message>
        <source>Presence: online, away, busy, offline, online (chatty); row 1 has none.</source>
        <translation>Präsenz: online, abwesend, beschäftigt, offline, online (gesprächig); Zeile 1 hat keine.</translation>
    </message>
    <message>
        <source>Row 6: a name too long for its row.</source>
        <translation>Zeile 6: ein Name, zu lang für seine Zeile.</translation>
    </message>
    <message>
        <source>Up / Down move (row 2 is current), the page control pages.</source>
        <translation>Auf / Ab bewegen (Zeile 2 ist aktuell), die Seitensteuerung blättert.</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>Key Tone</source>
        <translation>Tastenton</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Directory Menu</source>
        <translation>Telefonbuch-Menü</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Kontakte löschen</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>Alle Kontakte</translation>
    </message>
    <message>
        <source>%1 contacts, %2 groups</source>
        <translation>%1 Kontakte, %2 Gruppen</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Keine Kontakte gefunden</translation>
    </message>
    <message>
        <source>Directory unavailable</source>
        <translation>Verzeichnis nicht verfügbar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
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
        <source>Presence</source>
        <translation>Status</translation>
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
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Delete the selected contacts?</source>
        <translation>Die markierten Kontakte löschen?</translation>
    </message>
    <message>
        <source>Please select contacts first!</source>
        <translation>Bitte zuerst Kontakte markieren!</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>Ungültige Nummer!</translation>
    </message>
    <message>
        <source>Detail rows</source>
        <translation>Detailzeilen</translation>
    </message>
    <message>
        <source>Info rows</source>
        <translation>Infozeilen</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Call Forward</source>
        <translation>Rufumleitung</translation>
    </message>
    <message>
        <source>Auto Redial</source>
        <translation>Wahlwiederholung</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Intercom</translation>
    </message>
    <message>
        <source>View Voice Mail</source>
        <translation>Sprachbox abhören</translation>
    </message>
    <message>
        <source>Set Voice Mail</source>
        <translation>Sprachbox einrichten</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>-05 US Eastern</source>
        <translation>-05 USA Ostküste</translation>
    </message>
    <message>
        <source>0 GMT</source>
        <translation>0 GMT</translation>
    </message>
    <message>
        <source>+01 Central Europe</source>
        <translation>+01 Mitteleuropa</translation>
    </message>
    <message>
        <source>+08 China</source>
        <translation>+08 China</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Zertifikat</translation>
    </message>
    <message>
        <source>Factory Installed</source>
        <translation>Ab Werk installiert</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Leitung %1</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Mit Fokus</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Nur lesen</translation>
    </message>
    <message>
        <source>By list</source>
        <translation>Nach Liste</translation>
    </message>
    <message>
        <source>Simple info row</source>
        <translation>Einfache Infozeile</translation>
    </message>
    <message>
        <source>An icon, a bold title and a smaller line</source>
        <translation>Ein Symbol, ein fetter Titel und eine kleinere Zeile</translation>
    </message>
    <message>
        <source>Menu row</source>
        <translation>Menüzeile</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>UTC+0 London</source>
        <translation>UTC+0 London</translation>
    </message>
    <message>
        <source>UTC+1 Berlin</source>
        <translation>UTC+1 Berlin</translation>
    </message>
    <message>
        <source>UTC+2 Athens</source>
        <translation>UTC+2 Athen</translation>
    </message>
    <message>
        <source>Hidden account</source>
        <translation>Verborgenes Konto</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>Cannot change</source>
        <translation>Nicht änderbar</translation>
    </message>
    <message>
        <source>laid out by the list, title 140</source>
        <translation>von der Liste gesetzt, Titel 140</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 Min.</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>No number to call!</source>
        <translation>Keine Nummer zum Anrufen!</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto deaktiviert</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>Primärer DNS</translation>
    </message>
    <message>
        <source>Backup DNS</source>
        <translation>Sekundärer DNS</translation>
    </message>
    <message>
        <source>Link Speed</source>
        <translation>Verbindungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Betriebszeit</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>Konto 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>Konto 3</translation>
    </message>
    <message>
        <source>Forward All</source>
        <translation>Immer umleiten</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Umleiten an</translation>
    </message>
    <message>
        <source>On Code</source>
        <translation>Code ein</translation>
    </message>
    <message>
        <source>Off Code</source>
        <translation>Code aus</translation>
    </message>
    <message>
        <source>Interval: 1 to 300 seconds!</source>
        <translation>Intervall: 1 bis 300 Sekunden!</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervall (s)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Intercom Allow</source>
        <translation>Intercom erlauben</translation>
    </message>
    <message>
        <source>Intercom Mute</source>
        <translation>Intercom stumm</translation>
    </message>
    <message>
        <source>Intercom Tone</source>
        <translation>Intercom-Ton</translation>
    </message>
    <message>
        <source>Barge In</source>
        <translation>Aufschalten</translation>
    </message>
    <message>
        <source>Backlight Time</source>
        <translation>Beleuchtungsdauer</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blauer Himmel</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <source>2 new, 5 old</source>
        <translation>2 neu, 5 alt</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Keine Nachrichten</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation>LLDP</translation>
    </message>
    <message>
        <source>30 s</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>%1 d %2</source>
        <translation>%1 T. %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (selected)</source>
        <translation>%1 (ausgewählt)</translation>
    </message>
    <message>
        <source>%1 (pressed)</source>
        <translation>%1 (gedrückt)</translation>
    </message>
    <message>
        <source>%1 (edit mode)</source>
        <translation>%1 (Bearbeiten)</translation>
    </message>
    <message>
        <source>%1 (checked)</source>
        <translation>%1 (markiert)</translation>
    </message>
</context>
</TS>
