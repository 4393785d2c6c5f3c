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
        <translation>La configuration réseau a changé et ne prendra effet qu&apos;après un redémarrage. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>Veuillez saisir le mot de passe</translation>
    </message>
    <message>
        <source>Reboot the phone now?</source>
        <translation>Redémarrer le téléphone maintenant ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>Saisir un numéro</translation>
    </message>
    <message>
        <source>Recent calls</source>
        <translation>Appels récents</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Type digits to find a contact by name or number. Down moves into the list, OK calls.</source>
        <translation>Tapez des chiffres pour trouver un contact par nom ou numéro. Bas entre dans la liste, OK appelle.</translation>
    </message>
    <message>
        <source>Last call:</source>
        <translation>Dernier appel :</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>Appel de</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupé</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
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
        <translation>Autre</translation>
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
        <source>Presence</source>
        <translation>Présence</translation>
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
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>Le nom ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>Numéro non valide !</translation>
    </message>
    <message>
        <source>Please select contacts first!</source>
        <translation>Sélectionnez d&apos;abord des contacts !</translation>
    </message>
    <message>
        <source>Delete the selected contacts?</source>
        <translation>Supprimer les contacts sélectionnés ?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Directory Menu</source>
        <translation>Menu du répertoire</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>Supprimer des contacts</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>Tous les contacts</translation>
    </message>
    <message>
        <source>%1 contacts, %2 groups</source>
        <translation>%1 contacts, %2 groupes</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>Heure non valide !</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>Date non valide !</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>DND Status</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Return Code</source>
        <translation>Code de réponse</translation>
    </message>
    <message>
        <source>Invalid port!</source>
        <translation>Port non valide !</translation>
    </message>
    <message>
        <source>Line Active</source>
        <translation>Ligne active</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Register Name</source>
        <translation>Nom d&apos;inscription</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>SIP Server</source>
        <translation>Serveur SIP</translation>
    </message>
    <message>
        <source>SIP Port</source>
        <translation>Port SIP</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>Adresse IP non valide !</translation>
    </message>
    <message>
        <source>WAN Port Type</source>
        <translation>Type de port WAN</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>Masque sous-réseau</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Key Tone</source>
        <translation>Bip des touches</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>Double appel</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Keys 0-9, * and # type; the left soft key changes the input, Delete erases.</source>
        <translation>Touches 0-9, * et # : saisie ; touche écran gauche : mode ; Supprimer : effacer.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Desk phone</source>
        <translation>Téléphone de bureau</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>Mode réseau</translation>
    </message>
    <message>
        <source>Phone name</source>
        <translation>Nom du téléphone</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>Réponse auto</translation>
    </message>
    <message>
        <source>Ring tone 1</source>
        <translation>Sonnerie 1</translation>
    </message>
    <message>
        <source>Office headset</source>
        <translation>Casque du bureau</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Paired devices</source>
        <translation>Appareils associés</translation>
    </message>
    <message>
        <source>Ring tone 2</source>
        <translation>Sonnerie 2</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Wallpaper (icon missing)</source>
        <translation>Fond d&apos;écran (icône manquante)</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>Associé</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Kept note</source>
        <translation>Note persistante</translation>
    </message>
    <message>
        <source>Search table, six rows a page (7 results: 2 pages).</source>
        <translation>Table de recherche, six lignes par page (7 résultats : 2 pages).</translation>
    </message>
    <message>
        <source>Row 1: a name equal to its number, one line.</source>
        <translation>Ligne 1 : un nom égal à son numéro, une seule ligne.</translation>
    </message>
    <message>
        <source>Rows 2, 4, 5: photos from the directory.</source>
        <translation>Lignes 2, 4, 5 : photos du répertoire.</translation>
    </message>
    <message>
        <source>Rows 3, 6: no photo, the default picture.</source>
        <translation>Lignes 3, 6 : pas de photo, image par défaut.</translation>
    </message>
    <message>
        <source>Presence: online, away, busy, offline, online (chatty); row 1 has none.</source>
        <translation>Présence : en ligne, absent, occupé, hors ligne, en ligne (bavard) ; la ligne 1 n&apos;en a pas.</translation>
    </message>
    <message>
        <source>Row 6: a name too long for its row.</source>
        <translation>Ligne 6 : un nom trop long pour sa ligne.</translation>
    </message>
    <message>
        <source>Up / Down move (row 2 is current), the page control pages.</source>
        <translation>Haut / Bas déplacent (ligne 2 courante), le contrôle de page tourne les pages.</translation>
    </message>
    <message>
        <source>Line edits</source>
        <translation>Champs de saisie</translation>
    </message>
    <message>
        <source>246 by 36</source>
        <translation>246 sur 36</translation>
    </message>
    <message>
        <source>300 by 40</source>
        <translation>300 sur 40</translation>
    </message>
    <message>
        <source>180 by 30</source>
        <translation>180 sur 30</translation>
    </message>
    <message>
        <source>marker colour: no field</source>
        <translation>couleur repère : pas de champ</translation>
    </message>
    <message>
        <source>Combo boxes</source>
        <translation>Listes déroulantes</translation>
    </message>
    <message>
        <source>Check and radio</source>
        <translation>Cases et boutons radio</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Défilement</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Forward incoming calls to voice mail?</source>
        <translation>Renvoyer les appels entrants vers la messagerie vocale ?</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>Menu d&apos;options</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom d&apos;affichage</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>SIP server</source>
        <translation>Serveur SIP</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <translation>Sonnerie 1</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <translation>Sonnerie 2</translation>
    </message>
    <message>
        <source>Ring 3</source>
        <translation>Sonnerie 3</translation>
    </message>
    <message>
        <source>Voice mail</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Double appel</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>Rétroéclairage</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>Toujours allumé</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Up, Down: field to field</source>
        <translation>Haut, Bas : d&apos;un champ à l&apos;autre</translation>
    </message>
    <message>
        <source>Left, Right: the value</source>
        <translation>Gauche, Droite : la valeur</translation>
    </message>
    <message>
        <source>Digits: text in edits</source>
        <translation>Chiffres : texte des champs</translation>
    </message>
    <message>
        <source>Call forwarding</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>The screen under the mask</source>
        <translation>L&apos;écran sous le masque</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Frame list</source>
        <translation>Liste cadre</translation>
    </message>
    <message>
        <source>Input method</source>
        <translation>Méthode de saisie</translation>
    </message>
    <message>
        <source>Popup box</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Page de paramètres</translation>
    </message>
    <message>
        <source>Detail rows</source>
        <translation>Lignes de détail</translation>
    </message>
    <message>
        <source>Info rows</source>
        <translation>Lignes d&apos;information</translation>
    </message>
    <message>
        <source>Tree list</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>Compte 1</translation>
    </message>
    <message>
        <source>All Calls</source>
        <translation>Tous les appels</translation>
    </message>
    <message>
        <source>Missed Calls</source>
        <translation>Appels manqués</translation>
    </message>
    <message>
        <source>Placed Calls</source>
        <translation>Appels émis</translation>
    </message>
    <message>
        <source>Received Calls</source>
        <translation>Appels reçus</translation>
    </message>
    <message>
        <source>Local Directory</source>
        <translation>Répertoire local</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>Liste noire</translation>
    </message>
    <message>
        <source>Remote Phone Book</source>
        <translation>Annuaire distant</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d&apos;écran</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>Économiseur d&apos;écran</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Call Forward</source>
        <translation>Renvoi d&apos;appel</translation>
    </message>
    <message>
        <source>Auto Redial</source>
        <translation>Rappel automatique</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Interphone</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Composer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>View Voice Mail</source>
        <translation>Consulter la messagerie</translation>
    </message>
    <message>
        <source>Set Voice Mail</source>
        <translation>Régler la messagerie</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>NPD</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Setup: Language</source>
        <translation>Configuration : langue</translation>
    </message>
    <message>
        <source>Setup: Network</source>
        <translation>Configuration : réseau</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>-05 US Eastern</source>
        <translation>-05 Est des États-Unis</translation>
    </message>
    <message>
        <source>0 GMT</source>
        <translation>0 GMT</translation>
    </message>
    <message>
        <source>+01 Central Europe</source>
        <translation>+01 Europe centrale</translation>
    </message>
    <message>
        <source>+08 China</source>
        <translation>+08 Chine</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>Certificat</translation>
    </message>
    <message>
        <source>Factory Installed</source>
        <translation>Installé en usine</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Appuyé</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>En saisie</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>By list</source>
        <translation>Selon la liste</translation>
    </message>
    <message>
        <source>Simple info row</source>
        <translation>Ligne d&apos;information simple</translation>
    </message>
    <message>
        <source>An icon, a bold title and a smaller line</source>
        <translation>Une icône, un titre en gras et une ligne plus petite</translation>
    </message>
    <message>
        <source>Menu row</source>
        <translation>Ligne de menu</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>UTC+0 London</source>
        <translation>UTC+0 Londres</translation>
    </message>
    <message>
        <source>UTC+1 Berlin</source>
        <translation>UTC+1 Berlin</translation>
    </message>
    <message>
        <source>UTC+2 Athens</source>
        <translation>UTC+2 Athènes</translation>
    </message>
    <message>
        <source>Hidden account</source>
        <translation>Compte masqué</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>masqué</translation>
    </message>
    <message>
        <source>Cannot change</source>
        <translation>Non modifiable</translation>
    </message>
    <message>
        <source>laid out by the list, title 140</source>
        <translation>placé par la liste, titre 140</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>1 min</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>No number to call!</source>
        <translation>Aucun numéro à appeler !</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>DNS principal</translation>
    </message>
    <message>
        <source>Backup DNS</source>
        <translation>DNS secondaire</translation>
    </message>
    <message>
        <source>Link Speed</source>
        <translation>Débit de liaison</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Durée d&apos;activité</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>Compte 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>Compte 3</translation>
    </message>
    <message>
        <source>Forward All</source>
        <translation>Toujours renvoyer</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>On Code</source>
        <translation>Code d&apos;activation</translation>
    </message>
    <message>
        <source>Off Code</source>
        <translation>Code de désactivation</translation>
    </message>
    <message>
        <source>Interval: 1 to 300 seconds!</source>
        <translation>Intervalle : 1 à 300 secondes !</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>Intervalle (s)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>Intercom Allow</source>
        <translation>Interphone actif</translation>
    </message>
    <message>
        <source>Intercom Mute</source>
        <translation>Interphone muet</translation>
    </message>
    <message>
        <source>Intercom Tone</source>
        <translation>Son d&apos;interphone</translation>
    </message>
    <message>
        <source>Barge In</source>
        <translation>Intrusion</translation>
    </message>
    <message>
        <source>Backlight Time</source>
        <translation>Durée d&apos;éclairage</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Ciel bleu</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>Temps d&apos;attente</translation>
    </message>
    <message>
        <source>2 new, 5 old</source>
        <translation>2 nouveaux, 5 anciens</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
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
        <translation>15 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>%1 d %2</source>
        <translation>%1 j %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>%1 (selected)</source>
        <translation>%1 (sélectionné)</translation>
    </message>
    <message>
        <source>%1 (pressed)</source>
        <translation>%1 (appuyé)</translation>
    </message>
    <message>
        <source>%1 (edit mode)</source>
        <translation>%1 (édition)</translation>
    </message>
    <message>
        <source>%1 (checked)</source>
        <translation>%1 (coché)</translation>
    </message>
</context>
</TS>
