/*
 * Builds a list of invented contact records from name tables and one seeded random generator, and
 * paints a small portrait for some of them. ContactGen_Make picks a name table by the contact's
 * index, then draws name, numbers, presence and group from the generator, which it also passes
 * down to the number helpers. As all records share that generator, an added or removed draw
 * changes the contacts after it. The pictures take their colour from the index instead, so the
 * photo settings leave names and numbers alone.
 */
#include "ContactGenerator.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {
// The lengths travel with the tables because the arrays decay to pointers here.
struct Names {
    const char16_t* const* first;
    int nFirst;
    const char16_t* const* last;
    int nLast;
    const char* country; // "+49" and so on
};

const char16_t* const EN_FIRST[] = {u"James",   u"Mary",    u"John",    u"Patricia",  u"Robert",  u"Jennifer",
                                    u"Michael", u"Linda",   u"William", u"Elizabeth", u"David",   u"Susan",
                                    u"Jason",   u"Jessica", u"Thomas",  u"Sarah",     u"Charles", u"Karen",
                                    u"Daniel",  u"Nancy",   u"Matthew", u"Lisa",      u"Anthony", u"Betty"};
const char16_t* const EN_LAST[] = {u"Smith",  u"Johnson",  u"Williams", u"Brown",  u"Jones",  u"Miller",
                                   u"Davis",  u"Wilson",   u"Anderson", u"Taylor", u"Moore",  u"Jackson",
                                   u"Martin", u"Lee",      u"Thompson", u"White",  u"Harris", u"Clark",
                                   u"Lewis",  u"Robinson", u"Walker",   u"Young",  u"Allen",  u"King"};
const char16_t* const DE_FIRST[] = {u"Jürgen",  u"Jörg",   u"Björn", u"Sören",    u"Käthe", u"Uwe",
                                    u"Günther", u"Anja",   u"Lars",  u"Mathilde", u"Heinz", u"Brigitte",
                                    u"Klaus",   u"Ursula", u"Dörte", u"Rüdiger"};
const char16_t* const DE_LAST[] = {u"Müller",   u"Schmidt", u"Schneider", u"Fischer", u"Weiß",   u"Schäfer",
                                   u"Köhler",   u"Größer",  u"Meyer",     u"Wagner",  u"Becker", u"Hoffmann",
                                   u"Schröder", u"Krüger",  u"Strauß",    u"Bäcker"};
const char16_t* const RU_FIRST[] = {u"Иван",    u"Ольга",   u"Дмитрий", u"Наталья", u"Сергей", u"Елена",
                                    u"Алексей", u"Татьяна", u"Михаил",  u"Анна",    u"Юрий",   u"Светлана"};
const char16_t* const RU_LAST[] = {u"Иванов", u"Смирнова", u"Кузнецов", u"Попова",  u"Соколов", u"Лебедева",
                                   u"Козлов", u"Новикова", u"Морозов",  u"Петрова", u"Волков",  u"Соловьёва"};
const char16_t* const HE_FIRST[] = {u"דוד", u"שרה",   u"יוסף", u"רחל",  u"משה",
                                    u"לאה", u"אברהם", u"מרים", u"יעקב", u"אסתר"};
const char16_t* const HE_LAST[] = {u"כהן", u"לוי",    u"מזרחי",  u"פרץ",   u"ביטון",
                                   u"דהן", u"אברהמי", u"פרידמן", u"שפירא", u"גולן"};
const char16_t* const FR_FIRST[] = {u"Élodie", u"François", u"Hélène", u"Jérôme", u"Cécile", u"Noël", u"Zoë", u"Loïc"};
const char16_t* const FR_LAST[] = {u"Lefèvre", u"Dubois",   u"Moreau",   u"Girard",
                                   u"Bézier",  u"Fournier", u"Rousseau", u"Garçon"};

// Counts elements with sizeof, so a and b must be real arrays: a pointer would compile and give a
// wrong length.
#define NAMES(a, b, c)                                                                                                 \
    {                                                                                                                  \
        a, int(sizeof(a) / sizeof(a[0])), b, int(sizeof(b) / sizeof(b[0])), c                                          \
    }
// The order matters: SCRIPT_OF holds positions in this array, so inserting a table anywhere but at
// the end means renumbering it.
const Names SCRIPTS[] = {NAMES(EN_FIRST, EN_LAST, "+1"), NAMES(DE_FIRST, DE_LAST, "+49"),
                         NAMES(RU_FIRST, RU_LAST, "+7"), NAMES(HE_FIRST, HE_LAST, "+972"),
                         NAMES(FR_FIRST, FR_LAST, "+33")};
// Of 20 contacts: 9 English, 5 German, 2 Russian, 2 Hebrew, 2 French.
const int SCRIPT_OF[20] = {0, 0, 0, 1, 0, 1, 2, 0, 3, 1, 0, 4, 0, 1, 2, 0, 3, 1, 0, 4};

// Four of the ten entries are empty, so about 40 percent of the contacts get no group.
const char* const GROUPS[] = {"", "", "", "Family", "Friends", "Friends/Climbing", "Work", "Work/Sales", "Work/Support",
                              ""};

QString digits(QRandomGenerator& rnd, int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(QLatin1Char(char('0' + rnd.bounded(10))));
    return s;
}

// With country "+49", style 0 gives the shape "+49 12 3456 7890", 1 gives "0123-456789", 2 gives
// "1234" and any other "+491234567890"; styles 1 and 2 ignore the country.
QString number(QRandomGenerator& rnd, const char* country, int style)
{
    switch (style) {
    case 0: // international with spaces
        return QString::fromLatin1(country) + QLatin1Char(' ') + digits(rnd, 2) + QLatin1Char(' ') + digits(rnd, 4) +
               QLatin1Char(' ') + digits(rnd, 4);
    case 1: // national with a dash
        return QLatin1Char('0') + digits(rnd, 3) + QLatin1Char('-') + digits(rnd, 6);
    case 2: // extension
        return digits(rnd, 4);
    default: // mobile, compact
        return QString::fromLatin1(country) + digits(rnd, 10);
    }
}

void drawPhoto(const QString& path, const QString& name, int seed)
{
    QImage img(64, 64, QImage::Format_ARGB32);
    // Seed 1 gives hue 47 and seed 8 gives 376 % 360 = 16, so neighbouring seeds look different.
    // 47 and 360 share no factor, so a hue comes back only after 360 seeds.
    const QColor bg = QColor::fromHsv((seed * 47) % 360, 110, 200);
    img.fill(bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Head and shoulders in a lighter tone, the initials over them.
    const QColor fg = bg.lighter(150);
    p.setPen(Qt::NoPen);
    p.setBrush(fg);
    p.drawEllipse(QRectF(20, 10, 24, 26));
    QPainterPath body;
    // Runs down to y 78 in a 64-pixel image, so the lower end is cut off at the edge.
    body.addRoundedRect(QRectF(8, 38, 48, 40), 20, 20);
    p.drawPath(body);
    QString initials;
    // One letter from each of the first two words: "Anja Meyer" gives "AM", a single word one
    // letter. Skipping empty parts keeps w[0] valid.
    for (const QString& w : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (initials.size() < 2)
            initials += w[0];
    QFont f;
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(40, 40, 60));
    p.drawText(QRect(0, 36, 64, 28), Qt::AlignCenter, initials);
    p.end();
    img.save(path, "PNG");
}
}

QList<ContactRecord> ContactGen_Make(int count, int photoEvery, const QString& photoRealDir)
{
    QList<ContactRecord> out;
    out.reserve(count);
    // The seed is fixed and no draw depends on count, so a shorter list is the beginning of a
    // longer one.
    QRandomGenerator rnd(20261223u);
    if (!photoRealDir.isEmpty())
        QDir().mkpath(photoRealDir);
    for (int i = 0; i < count; ++i) {
        const Names& n = SCRIPTS[SCRIPT_OF[i % 20]];
        ContactRecord r;
        const QString first = QString::fromUtf16(n.first[rnd.bounded(n.nFirst)]);
        const QString last = QString::fromUtf16(n.last[rnd.bounded(n.nLast)]);
        // Some contacts are only a number (a name equal to it), some a company with one word.
        const int kind = rnd.bounded(40);
        // Of the 40 values, 0 leaves the name empty until the office number fills it below, 1
        // keeps the last name alone, and the other 38 give both names.
        r.strName = kind == 0 ? QString() : kind == 1 ? last : first + QLatin1Char(' ') + last;
        r.strOfficeNumber = number(rnd, n.country, rnd.bounded(3));
        if (rnd.bounded(3) != 0)
            r.strMobileNumber = number(rnd, n.country, 3);
        if (rnd.bounded(5) == 0)
            r.strOtherNumber = number(rnd, n.country, 1);
        if (r.strName.isEmpty())
            r.strName = r.strOfficeNumber;
        r.nPresence = rnd.bounded(7);
        r.strGroup = QString::fromLatin1(GROUPS[rnd.bounded(int(sizeof(GROUPS) / sizeof(GROUPS[0])))]);
        // Testing photoEvery first avoids a modulo by zero. With 5, contacts 0, 5 and 10 qualify,
        // except those whose name is only their number.
        if (photoEvery > 0 && i % photoEvery == 0 && r.strName != r.strOfficeNumber) {
            const QString file = QStringLiteral("%1.png").arg(i);
            // The record names its photo even when photoRealDir is empty and no picture is drawn.
            r.strPhoto = QStringLiteral("/config/contacts/photo/") + file;
            if (!photoRealDir.isEmpty())
                drawPhoto(photoRealDir + QLatin1Char('/') + file, r.strName, i);
        }
        out << r;
    }
    return out;
}
