<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>BaseUI</name>
    <message>
        <source>Main Menu</source>
        <translation>תפריט ראשי</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמור</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>חזור</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>פתח</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>תכונות</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>ספר טלפונים</translation>
    </message>
    <message>
        <source>History</source>
        <translation>היסטוריית שיחות</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>הודעות</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>צליל</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>בלוטות&apos;</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>מתקדם</translation>
    </message>
    <message>
        <source>Success Saved!</source>
        <translation>נשמר בהצלחה!</translation>
    </message>
    <message>
        <source>Time &amp; Date</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message>
        <source>DND</source>
        <translation>נא לא להפריע</translation>
    </message>
    <message>
        <source>Account 1</source>
        <translation>חשבון 1</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>רשת</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>הפעלה מחדש</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Do you want to discard your change?</source>
        <translation>לבטל את השינויים?</translation>
    </message>
    <message>
        <source>Network configuration has changed, shall become effective after the restart?</source>
        <translation>הגדרות הרשת השתנו ויחולו לאחר הפעלה מחדש. להפעיל מחדש עכשיו?</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>נא להזין סיסמה</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>שעה לא חוקית!</translation>
    </message>
    <message>
        <source>Invalid date!</source>
        <translation>תאריך לא חוקי!</translation>
    </message>
    <message>
        <source>Invalid port!</source>
        <translation>פורט לא חוקי!</translation>
    </message>
    <message>
        <source>Invalid IP address!</source>
        <translation>כתובת IP לא חוקית!</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>תבנית שעה</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>אזור זמן</translation>
    </message>
    <message>
        <source>DND Status</source>
        <translation>נא לא להפריע</translation>
    </message>
    <message>
        <source>Return Code</source>
        <translation>קוד תשובה</translation>
    </message>
    <message>
        <source>Line Active</source>
        <translation>קו פעיל</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>תווית</translation>
    </message>
    <message>
        <source>Display Name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Register Name</source>
        <translation>שם רישום</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>SIP Server</source>
        <translation>שרת SIP</translation>
    </message>
    <message>
        <source>SIP Port</source>
        <translation>פורט SIP</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>תעבורה</translation>
    </message>
    <message>
        <source>WAN Port Type</source>
        <translation>סוג פורט WAN</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>כתובת IP</translation>
    </message>
    <message>
        <source>Subnet Mask</source>
        <translation>מסכת רשת</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>שער</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message>
        <source>Reboot the phone now?</source>
        <translation>להפעיל את הטלפון מחדש עכשיו?</translation>
    </message>
    <message>
        <source>Local Directory</source>
        <translation>ספר טלפונים מקומי</translation>
    </message>
    <message>
        <source>Blacklist</source>
        <translation>רשימה שחורה</translation>
    </message>
    <message>
        <source>Remote Phone Book</source>
        <translation>ספר טלפונים מרוחק</translation>
    </message>
    <message>
        <source>All Calls</source>
        <translation>כל השיחות</translation>
    </message>
    <message>
        <source>Missed Calls</source>
        <translation>שיחות שלא נענו</translation>
    </message>
    <message>
        <source>Placed Calls</source>
        <translation>שיחות יוצאות</translation>
    </message>
    <message>
        <source>Received Calls</source>
        <translation>שיחות נכנסות</translation>
    </message>
    <message>
        <source>Setup: Language</source>
        <translation>הגדרה: שפה</translation>
    </message>
    <message>
        <source>Setup: Network</source>
        <translation>הגדרה: רשת</translation>
    </message>
    <message>
        <source>Line edits</source>
        <translation>שדות עריכה</translation>
    </message>
    <message>
        <source>Combo boxes</source>
        <translation>רשימות בחירה</translation>
    </message>
    <message>
        <source>Check and radio</source>
        <translation>תיבות סימון ולחצני בחירה</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>גלילה</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Option menu</source>
        <translation>תפריט אפשרויות</translation>
    </message>
    <message>
        <source>Auto answer</source>
        <translation>מענה אוטומטי</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>נא לא להפריע</translation>
    </message>
    <message>
        <source>Ring tone 1</source>
        <translation>צלצול 1</translation>
    </message>
    <message>
        <source>Ring tone 2</source>
        <translation>צלצול 2</translation>
    </message>
    <message>
        <source>Ring tone</source>
        <translation>צלצול</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבק</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחק</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>התקשר</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ערוך</translation>
    </message>
    <message>
        <source>Network mode</source>
        <translation>מצב רשת</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>אוטומטי</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>ידני</translation>
    </message>
    <message>
        <source>Phone name</source>
        <translation>שם הטלפון</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>קושחה</translation>
    </message>
    <message>
        <source>Paired devices</source>
        <translation>מכשירים מותאמים</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>כבוי</translation>
    </message>
    <message>
        <source>Wallpaper (icon missing)</source>
        <translation>תמונת רקע (סמל חסר)</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Paired</source>
        <translation>מותאם</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>לא מחובר</translation>
    </message>
    <message>
        <source>Kept note</source>
        <translation>הערה קבועה</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>שם תצוגה</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>אזור זמן</translation>
    </message>
    <message>
        <source>SIP server</source>
        <translation>שרת SIP</translation>
    </message>
    <message>
        <source>Voice mail</source>
        <translation>תא קולי</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>שיחה ממתינה</translation>
    </message>
    <message>
        <source>Backlight</source>
        <translation>תאורה אחורית</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>פרוקסי</translation>
    </message>
    <message>
        <source>Always on</source>
        <translation>תמיד דולק</translation>
    </message>
    <message>
        <source>Up, Down: field to field</source>
        <translation>למעלה, למטה: משדה לשדה</translation>
    </message>
    <message>
        <source>Left, Right: the value</source>
        <translation>שמאלה, ימינה: הערך</translation>
    </message>
    <message>
        <source>Digits: text in edits</source>
        <translation>ספרות: טקסט בשדות</translation>
    </message>
    <message>
        <source>Call forwarding</source>
        <translation>העברת שיחות</translation>
    </message>
    <message>
        <source>Forward incoming calls to voice mail?</source>
        <translation>להעביר שיחות נכנסות לתא הקולי?</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>תפוס</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>אין מענה</translation>
    </message>
    <message>
        <source>The screen under the mask</source>
        <translation>המסך שמתחת למסכה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Keys 0-9, * and # type; the left soft key changes the input, Delete erases.</source>
        <translation>המקשים 0-9, * ו-# מקלידים; המקש הרך השמאלי מחליף שיטת קלט, מחק מוחק.</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>פקדים</translation>
    </message>
    <message>
        <source>Frame list</source>
        <translation>מסגרת רשימה</translation>
    </message>
    <message>
        <source>Input method</source>
        <translation>שיטת קלט</translation>
    </message>
    <message>
        <source>Popup box</source>
        <translation>תיבה קופצת</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>שורות</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>דף הגדרות</translation>
    </message>
    <message>
        <source>246 by 36</source>
        <translation>246 על 36</translation>
    </message>
    <message>
        <source>300 by 40</source>
        <translation>300 על 40</translation>
    </message>
    <message>
        <source>180 by 30</source>
        <translation>180 על 30</translation>
    </message>
    <message>
        <source>marker colour: no field</source>
        <translation>צבע סימון: ללא שדה</translation>
    </message>
    <message>
        <source>Desk phone</source>
        <translation>טלפון שולחני</translation>
    </message>
    <message>
        <source>Office headset</source>
        <translation>אוזניות משרד</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>טלפון נייד</translation>
    </message>
    <message>
        <source>Speaker</source>
        <translation>רמקול</translation>
    </message>
    <message>
        <source>Reception</source>
        <translation>קבלה</translation>
    </message>
    <message>
        <source>Ring 1</source>
        <translation>צלצול 1</translation>
    </message>
    <message>
        <source>Ring 2</source>
        <translation>צלצול 2</translation>
    </message>
    <message>
        <source>Ring 3</source>
        <translation>צלצול 3</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחר הכל</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Friends</source>
        <translation>חברים</translation>
    </message>
    <message>
        <source>No groups</source>
        <translation>אין קבוצות</translation>
    </message>
    <message>
        <source>Tree list</source>
        <translation>רשימת עץ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Search table, six rows a page (7 results: 2 pages).</source>
        <translation>טבלת חיפוש, שש שורות בעמוד (7 תוצאות: 2 עמודים).</translation>
    </message>
    <message>
        <source>Row 1: a name equal to its number, one line.</source>
        <translation>שורה 1: שם זהה למספר, שורה אחת.</translation>
    </message>
    <message>
        <source>Rows 2, 4, 5: photos from the directory.</source>
        <translation>שורות 2, 4, 5: תמונות מספר הטלפונים.</translation>
    </message>
    <message>
        <source>Rows 3, 6: no photo, the default picture.</source>
        <translation>שורות 3, 6: אין תמונה, תמונת ברירת המחדל.</translation>
    </message>
    <message>
        <source>Presence: online, away, busy, offline, online (chatty); row 1 has none.</source>
        <translation>נוכחות: מחובר, לא נמצא, עסוק, לא מחובר, מחובר (פטפטן); לשורה 1 אין.</translation>
    </message>
    <message>
        <source>Row 6: a name too long for its row.</source>
        <translation>שורה 6: שם ארוך מדי לשורה.</translation>
    </message>
    <message>
        <source>Up / Down move (row 2 is current), the page control pages.</source>
        <translation>למעלה / למטה מזיזים (שורה 2 נוכחית), בקרת העמודים מדפדפת.</translation>
    </message>
    <message>
        <source>Directory Menu</source>
        <translation>תפריט ספר טלפונים</translation>
    </message>
    <message>
        <source>New Contact</source>
        <translation>איש קשר חדש</translation>
    </message>
    <message>
        <source>Delete Contacts</source>
        <translation>מחק אנשי קשר</translation>
    </message>
    <message>
        <source>All Contacts</source>
        <translation>כל אנשי הקשר</translation>
    </message>
    <message>
        <source>%1 contacts, %2 groups</source>
        <translation>%1 אנשי קשר, %2 קבוצות</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>משרד</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>נייד</translation>
    </message>
    <message>
        <source>No contacts found</source>
        <translation>לא נמצאו אנשי קשר</translation>
    </message>
    <message>
        <source>Directory unavailable</source>
        <translation>ספר הטלפונים אינו זמין</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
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
        <source>Presence</source>
        <translation>נוכחות</translation>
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
        <source>Online</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>לא נמצא</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>מנותק</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכל</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>סמן</translation>
    </message>
    <message>
        <source>Delete the selected contacts?</source>
        <translation>למחוק את אנשי הקשר המסומנים?</translation>
    </message>
    <message>
        <source>Please select contacts first!</source>
        <translation>יש לסמן אנשי קשר תחילה!</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>המחיקה נכשלה!</translation>
    </message>
    <message>
        <source>Name cannot be empty!</source>
        <translation>השם לא יכול להיות ריק!</translation>
    </message>
    <message>
        <source>Invalid number!</source>
        <translation>מספר לא תקין!</translation>
    </message>
    <message>
        <source>No contacts</source>
        <translation>אין אנשי קשר</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>איש הקשר הזה כבר לא קיים.</translation>
    </message>
    <message>
        <source>Changed elsewhere meanwhile: %1. Overwrite?</source>
        <translation>שונה בינתיים במקום אחר: %1. לשכתב?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>השמירה נכשלה!</translation>
    </message>
    <message>
        <source>Detail rows</source>
        <translation>שורות פרטים</translation>
    </message>
    <message>
        <source>Info rows</source>
        <translation>שורות מידע</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>תוצאות חיפוש</translation>
    </message>
    <message>
        <source>Enter a number</source>
        <translation>הזן מספר</translation>
    </message>
    <message>
        <source>Recent calls</source>
        <translation>שיחות אחרונות</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>אנשי קשר</translation>
    </message>
    <message>
        <source>Type digits to find a contact by name or number. Down moves into the list, OK calls.</source>
        <translation>הקלד ספרות כדי למצוא איש קשר לפי שם או מספר. למטה נכנס לרשימה, OK מחייג.</translation>
    </message>
    <message>
        <source>Last call:</source>
        <translation>שיחה אחרונה:</translation>
    </message>
    <message>
        <source>Calling</source>
        <translation>מתקשר אל</translation>
    </message>
    <message>
        <source>Key Tone</source>
        <translation>צליל מקשים</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>דגם</translation>
    </message>
    <message>
        <source>Call Waiting</source>
        <translation>שיחה ממתינה</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>פנוי</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>תמונת רקע</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Screen Saver</source>
        <translation>שומר מסך</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>נא לא להפריע</translation>
    </message>
    <message>
        <source>Call Forward</source>
        <translation>העברת שיחות</translation>
    </message>
    <message>
        <source>Auto Redial</source>
        <translation>חיוג חוזר אוטומטי</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>אינטרקום</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>חייג</translation>
    </message>
    <message>
        <source>View Voice Mail</source>
        <translation>הצג תא קולי</translation>
    </message>
    <message>
        <source>Set Voice Mail</source>
        <translation>הגדר תא קולי</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>טלפון</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 שעות</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12 שעות</translation>
    </message>
    <message>
        <source>-05 US Eastern</source>
        <translation>-05 מזרח ארה&quot;ב</translation>
    </message>
    <message>
        <source>0 GMT</source>
        <translation>0 GMT</translation>
    </message>
    <message>
        <source>+01 Central Europe</source>
        <translation>+01 מרכז אירופה</translation>
    </message>
    <message>
        <source>+08 China</source>
        <translation>+08 סין</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP קבוע</translation>
    </message>
    <message>
        <source>PPPoE</source>
        <translation>PPPoE</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>חומרה</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>מזהה מוצר</translation>
    </message>
    <message>
        <source>Certificate</source>
        <translation>תעודה</translation>
    </message>
    <message>
        <source>Factory Installed</source>
        <translation>הותקן במפעל</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>קו %1</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>לחוץ</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>בפוקוס</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>לקריאה בלבד</translation>
    </message>
    <message>
        <source>By list</source>
        <translation>לפי הרשימה</translation>
    </message>
    <message>
        <source>Simple info row</source>
        <translation>שורת מידע פשוטה</translation>
    </message>
    <message>
        <source>An icon, a bold title and a smaller line</source>
        <translation>סמל, כותרת מודגשת ושורה קטנה יותר</translation>
    </message>
    <message>
        <source>Menu row</source>
        <translation>שורת תפריט</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>שורה</translation>
    </message>
    <message>
        <source>UTC+0 London</source>
        <translation>UTC+0 לונדון</translation>
    </message>
    <message>
        <source>UTC+1 Berlin</source>
        <translation>UTC+1 ברלין</translation>
    </message>
    <message>
        <source>UTC+2 Athens</source>
        <translation>UTC+2 אתונה</translation>
    </message>
    <message>
        <source>Hidden account</source>
        <translation>חשבון מוסתר</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>מוסתר</translation>
    </message>
    <message>
        <source>Cannot change</source>
        <translation>לא ניתן לשינוי</translation>
    </message>
    <message>
        <source>laid out by the list, title 140</source>
        <translation>מסודר לפי הרשימה, כותרת 140</translation>
    </message>
    <message>
        <source>1 min</source>
        <translation>דקה אחת</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 דקות</translation>
    </message>
    <message>
        <source>No number to call!</source>
        <translation>אין מספר לחיוג!</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>רשום</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>החשבון מושבת</translation>
    </message>
    <message>
        <source>Primary DNS</source>
        <translation>DNS ראשי</translation>
    </message>
    <message>
        <source>Backup DNS</source>
        <translation>DNS משני</translation>
    </message>
    <message>
        <source>Link Speed</source>
        <translation>מהירות קישור</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>זמן פעולה</translation>
    </message>
    <message>
        <source>Account 2</source>
        <translation>חשבון 2</translation>
    </message>
    <message>
        <source>Account 3</source>
        <translation>חשבון 3</translation>
    </message>
    <message>
        <source>Forward All</source>
        <translation>העבר תמיד</translation>
    </message>
    <message>
        <source>Forward to</source>
        <translation>העבר אל</translation>
    </message>
    <message>
        <source>On Code</source>
        <translation>קוד הפעלה</translation>
    </message>
    <message>
        <source>Off Code</source>
        <translation>קוד כיבוי</translation>
    </message>
    <message>
        <source>Interval: 1 to 300 seconds!</source>
        <translation>מרווח: 1 עד 300 שניות!</translation>
    </message>
    <message>
        <source>Interval (s)</source>
        <translation>מרווח (שנ׳)</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>מספר פעמים</translation>
    </message>
    <message>
        <source>Intercom Allow</source>
        <translation>אפשר אינטרקום</translation>
    </message>
    <message>
        <source>Intercom Mute</source>
        <translation>אינטרקום מושתק</translation>
    </message>
    <message>
        <source>Intercom Tone</source>
        <translation>צליל אינטרקום</translation>
    </message>
    <message>
        <source>Barge In</source>
        <translation>התפרצות אינטרקום</translation>
    </message>
    <message>
        <source>Backlight Time</source>
        <translation>זמן תאורה אחורית</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>שמיים כחולים</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>פשוט</translation>
    </message>
    <message>
        <source>Wait Time</source>
        <translation>זמן המתנה</translation>
    </message>
    <message>
        <source>2 new, 5 old</source>
        <translation>2 חדשות, 5 ישנות</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>אין הודעות</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>שם המכשיר</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>חסום</translation>
    </message>
    <message>
        <source>LLDP</source>
        <translation>LLDP</translation>
    </message>
    <message>
        <source>30 s</source>
        <translation>30 שניות</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 דקות</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>שעה אחת</translation>
    </message>
    <message>
        <source>%1 d %2</source>
        <translation>%1 ימים %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 (selected)</source>
        <translation>%1 (נבחר)</translation>
    </message>
    <message>
        <source>%1 (pressed)</source>
        <translation>%1 (לחוץ)</translation>
    </message>
    <message>
        <source>%1 (edit mode)</source>
        <translation>%1 (עריכה)</translation>
    </message>
    <message>
        <source>%1 (checked)</source>
        <translation>%1 (מסומן)</translation>
    </message>
</context>
</TS>
