<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>Aucun contact</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>Ce contact n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Changed elsewhere meanwhile: %1. Overwrite?</source>
        <translation>Modifié ailleurs entre-temps : %1. Écraser ?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Success Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to discard your change?</source>
        <translation>Abandonner vos modifications ?</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Network configuration has changed, shall become effective after the restart?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reboot the phone now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type digits to find a contact by name or number. Down moves into the list, OK calls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last call:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>Aucun contact trouvé</translation>
    </message>
    <message>
        <source>Directory unavailable</source>
        <translation>Annuaire indisponible</translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select contacts first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected contacts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 contacts, %2 groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DND Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAN Port Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Climbing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys 0-9 * # type; F1 switches the IME, F2 deletes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desk phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring tone 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office headset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring tone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper (icon missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search table, six rows a page (7 results: 2 pages).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 1: a name equal to its number, one line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows 2, 4, 5: photos from the directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows 3, 6: no photo, the default picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presence: online, away, busy, offline, online (chatty); row 1 has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row 6: a name too long for its row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up / Down move (row 2 is current), the page control pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>246 by 36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 by 40</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180 by 30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marker colour: no field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combo boxes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check and radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward incoming calls to voice mail?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SIP server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up, Down: field to field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left, Right: the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digits: text in edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call forwarding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen under the mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placed Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received Calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Phone Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Redial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Voice Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Voice Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DND</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup: Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup: Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
