/*
 * Finds directory entries by name or phone number from one typed key, which may be letters, keypad
 * digits or part of a number. Build turns names into sorted letter and digit terms and numbers
 * into newline-ended forms with per-entry masks; Update merges a small index of changed entries
 * into these same structures. Search reads the key, lets match fill one list per kind of match
 * unless the key is unchanged, and cuts a page from those lists. Entries are known by their
 * position, so what is kept of the last key is dropped when positions change. Const methods write
 * shared caches and scratch buffers, so two threads must not search one object at once.
 */
#include "SuperSearchIndex.h"

#include "ContactDirectory.h"
#include "NumberPlan.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string_view>

namespace {
// A letter the keypad has no key for: it matches no digit.
const char NO_DIGIT = '\x01';

// Characters that end a word. Build, key reading and NameSpans all split with this one test, so a
// character added here moves word borders in the index and in the marked text alike.
bool isSeparator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case '-':
    case '.':
    case ',':
    case '(':
    case ')':
    case '/':
    case '_':
    case ';':
    case '&':
    case '+':
        return true;
    default:
        return false;
    }
}

// The words of a folded name: letters and digits, everything else between words dropped.
QStringList foldedWords(const QString& name)
{
    const QString folded = ContactDirectory_FoldText(name);
    QStringList words;
    QString word;
    for (QChar c : folded) {
        if (isSeparator(c)) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else if (c.isLetterOrNumber()) {
            // A character that is neither separator nor letter nor number is dropped without
            // ending the word: an apostrophe joins its two sides, while "-" splits them into two
            // words.
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// A letter gives one digit, several digits where it is transliterated, or NO_DIGIT. A non-empty
// word therefore gives a non-empty result, which Build relies on when it takes the first digit as
// the initial.
std::string digitsOf(const QString& foldedWord, const CKeypadMap& keypad)
{
    std::string out;
    out.reserve(foldedWord.size());
    for (QChar c : foldedWord) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += static_cast<char>(c.unicode());
        else {
            // NO_DIGIT holds the place of a letter without a key. Left out, its neighbours would
            // move together and a digit key could match across the gap.
            const std::string d = keypad.Digits(c);
            if (d.empty())
                out += NO_DIGIT;
            else
                out += d;
        }
    }
    return out;
}

// False for an empty string, so a key without letters or digits is not taken for a digit key.
bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Characters a typed number may hold besides the dialled ones; 0x00A0 is the no-break space.
// Anything else makes CNumberForms::readKey give up the key as a number, so "+" is left to
// isDialChar.
bool isNumberSeparator(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '-':
    case '.':
    case '/':
    case '(':
    case ')':
    case 0x00A0:
        return true;
    default:
        return false;
    }
}

bool isDialChar(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('*') || c == QLatin1Char('#') ||
           c == QLatin1Char('+');
}

bool isServiceCode(const std::string& dial)
{
    return dial.find_first_of("*#") != std::string::npos;
}

// Drops "+", "*" and "#" as well as separators.
std::string digitsOnly(const std::string& s)
{
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9')
            out += c;
    return out;
}

// The mask bit of a dial character: the digits, then "*", "#", "+".
int maskBit(char c)
{
    // Expects a dial character. The result lies between 0 and 12, so it fits the 16 bits of an
    // entry's character mask and the 16 counters of ensurePostings.
    switch (c) {
    case '*':
        return 10;
    case '#':
        return 11;
    case '+':
        return 12;
    default:
        return c - '0';
    }
}

// Adds the characters of a form and its neighbouring digit pairs to an entry's masks. "4930" sets
// bits 4, 9, 3 and 0 and the pairs 49, 93 and 30; pair 93 is bit 29 of the second word. The masks
// gather over all forms of an entry, so for a longer key they can rule an entry out but do not
// prove a match.
void addMask(const std::string& form, quint16& chars, quint64 (&pairs)[2])
{
    for (size_t i = 0; i < form.size(); ++i) {
        chars |= quint16(1u << maskBit(form[i]));
        if (i + 1 < form.size() && form[i] >= '0' && form[i] <= '9' && form[i + 1] >= '0' && form[i + 1] <= '9') {
            const int pair = (form[i] - '0') * 10 + (form[i + 1] - '0');
            pairs[pair / 64] |= quint64(1) << (pair % 64);
        }
    }
}
}

// pTrans stays null when ICU cannot create the transliterator; letters that need it then have no
// digits.
struct CKeypadMap::Latin {
    std::unique_ptr<icu::Transliterator> pTrans;
};

// Takes a folded character and asks in turn the keypad's own letters, the results kept from
// earlier calls, and ICU. The result can be longer than one digit: a letter transliterated as "sh"
// gives "74".
std::string CKeypadMap::Digits(QChar folded) const
{
    if (const char d = Digit(folded))
        return std::string(1, d);
    // ASCII characters are already Latin, and half of a surrogate pair is no letter by itself, so
    // transliteration has nothing to add for them.
    if (folded.unicode() < 0x80 || folded.isSurrogate() || !folded.isLetter())
        return std::string();
    // Empty results are kept too, so a letter without digits goes through ICU only once.
    const auto it = m_transliterated.constFind(folded.unicode());
    if (it != m_transliterated.constEnd())
        return it.value();
    // m_pLatin is set before the creation is tried. After a failure it stays set with a null
    // pTrans, and later calls do not try again.
    if (!m_pLatin) {
        m_pLatin = std::make_shared<Latin>();
        UErrorCode status = U_ZERO_ERROR;
        m_pLatin->pTrans.reset(icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            m_pLatin->pTrans.reset();
    }
    std::string digits;
    if (m_pLatin->pTrans) {
        icu::UnicodeString text(static_cast<UChar>(folded.unicode()));
        m_pLatin->pTrans->transliterate(text);
        // The text may have grown during transliteration. Each resulting character with a key adds
        // its digit, the others are passed over.
        for (int i = 0; i < text.length(); ++i) {
            const QChar latin = QChar(text.charAt(i)).toLower();
            if (const char d = Digit(latin))
                digits += d;
        }
    }
    m_transliterated.insert(folded.unicode(), digits);
    return digits;
}

// The built-in letters go in first, and AddLetters does not overwrite, so a keypad file read later
// can add letters but cannot move these.
CKeypadMap::CKeypadMap()
{
    static const char* const LATIN[] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};
    // The Russian keypad: 2 абвг, 3 дежз, 4 ийкл, 5 мноп, 6 рсту, 7 фхцч, 8 шщъы, 9 ьэюя.
    static const char16_t* const CYRILLIC[] = {u"абвг", u"дежз", u"ийкл", u"мноп", u"рсту", u"фхцч", u"шщъы", u"ьэюя"};
    for (int i = 0; i < 8; ++i) {
        AddLetters(static_cast<char>('2' + i), QString::fromLatin1(LATIN[i]));
        AddLetters(static_cast<char>('2' + i), QString::fromUtf16(CYRILLIC[i]));
    }
}

// The first digit given to a letter holds: a second call with the same letter under another digit
// changes nothing. The order in which keypad files are read therefore matters.
void CKeypadMap::AddLetters(char digit, const QString& letters)
{
    if (digit < '0' || digit > '9')
        return;
    for (QChar c : letters) {
        if (!c.isLetter())
            continue;
        // Letters are stored folded because Digits is asked with folded characters. Where one
        // letter folds to several, each of them gets the digit.
        for (QChar f : ContactDirectory_FoldText(QString(c)))
            if (f.isLetter() && !m_map.contains(f.unicode()))
                m_map.insert(f.unicode(), digit);
    }
}

// Returns true once a key line was read, even if all its letters were known before. A file that
// cannot be opened, or holds no key lines, returns false.
bool CKeypadMap::AddImeFile(const QString& realPath)
{
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    in.setCodec("UTF-8"); // Qt 6 reads UTF-8 unless told otherwise
#endif
    // A file that starts with a UTF-16 or UTF-32 byte order mark is read in that encoding instead
    // of UTF-8.
    in.setAutoDetectUnicode(true);
    QString line;
    int keys = 0;
    while (in.readLineInto(&line)) {
        // Trimmed first, because the key is taken from the first character. The shortest line
        // accepted has five characters, such as 2="a".
        line = line.trimmed();
        // Key lines: K = "characters"
        if (line.size() < 5 || line[0] < QLatin1Char('0') || line[0] > QLatin1Char('9'))
            continue;
        // The text runs from the first quote to the last, so a quote among the characters does not
        // cut it short. A line with a single quote has open equal to close and is skipped.
        const int open = line.indexOf(QLatin1Char('"'));
        const int close = line.lastIndexOf(QLatin1Char('"'));
        if (open < 0 || close <= open)
            continue;
        // 1 holds punctuation on most keypads; the letters sit on 2 to 9 (and 0 for some scripts).
        if (line[0] == QLatin1Char('1'))
            continue;
        AddLetters(static_cast<char>(line[0].unicode()), line.mid(open + 1, close - open - 1));
        ++keys;
    }
    // A file without key lines (damaged, or not an IME file) leaves the next one to be read.
    return keys > 0;
}

// An empty region means the default one. The numbering plans are not touched here: plans() fetches
// them when a number first needs them.
CNumberForms::CNumberForms(const std::string& region) : m_strRegion(region.empty() ? DefaultRegion() : region) {}

// Uses the given plans instead of the global ones; null means working without plans, since the
// flag keeps plans() from looking for others. The pointer is kept as it is, so the plans must
// outlive this object and its copies, such as the one Build stores.
CNumberForms::CNumberForms(const std::string& region, const INumberPlan* plans) : CNumberForms(region)
{
    m_pPlans = plans;
    m_bPlansRead = true;
    readRegion();
}

const INumberPlan* CNumberForms::plans() const
{
    if (!m_bPlansRead) {
        // Set before the plans are fetched, so a null answer is remembered as well and the lookup
        // runs once.
        m_bPlansRead = true;
        m_pPlans = NumberPlan();
        readRegion();
    }
    return m_pPlans;
}

// Fills in what quickForms needs to know of the region. Without plans the members keep their
// initial values.
void CNumberForms::readRegion() const
{
    if (!m_pPlans)
        return;
    m_nCountryCode = m_pPlans->CountryCode(m_strRegion);
    m_strTrunk = m_pPlans->TrunkPrefix(m_strRegion);
    // The library keeps the international prefix to itself: found by what it reads as one.
    for (const char* idd : {"00", "011", "010", "0011", "001", "009", "000", "810", "119", "14"}) {
        // A German number is put behind each candidate, "00" giving "004930123456". The first one
        // the plans read as country code 49 is the region's prefix. If none is, m_strIdd stays
        // empty and quickForms sees only "+" as international.
        int code = 0;
        std::string e164;
        if (m_pPlans->ReadDialled(std::string(idd) + "4930123456", m_strRegion, code, e164) && code == 49) {
            m_strIdd = idd;
            break;
        }
    }
}

// Works out both forms by cutting prefixes and returns false where only the full parser can tell.
// Uses m_pPlans directly, so plans() must have returned non-null before. With country code 49 and
// trunk "0", "030123456" gives "+4930123456"; with the prefix "00", "004930123456" gives the
// national "030123456".
bool CNumberForms::quickForms(const std::string& digits, bool bPlus, Forms& f) const
{
    // Parsing every number of a large directory takes seconds; most numbers are plainly national
    // (the trunk prefix) or international (+ or the international prefix).
    std::string intl;
    if (bPlus)
        intl = digits;
    else if (!m_strIdd.empty() && digits.compare(0, m_strIdd.size(), m_strIdd) == 0)
        intl = digits.substr(m_strIdd.size());
    // The international prefix is tested before the trunk prefix on purpose: "0049..." also begins
    // with the trunk "0" and would otherwise be read as a national number.
    if (!bPlus && intl.empty()) {
        // At least three digits must follow the trunk prefix. In a region without one, nothing
        // marks a number as national, so the parser has to decide.
        if (m_strTrunk.empty() || m_nCountryCode <= 0 || digits.size() <= m_strTrunk.size() + 2 ||
            digits.compare(0, m_strTrunk.size(), m_strTrunk) != 0)
            return false;
        f.national = digits;
        f.international = "+" + std::to_string(m_nCountryCode) + digits.substr(m_strTrunk.size());
        return true;
    }
    // One slot for each code of up to three digits. In m_vecCodeKnown, -1 means not asked yet, 0
    // no country and 1 a country, so the plans are asked once per code.
    if (m_vecCodeKnown.empty()) {
        m_vecCodeKnown.assign(1000, -1);
        m_vecCodeTrunk.assign(1000, std::string());
    }
    // The shortest known code is taken: no country code is the beginning of another, so 4 fails
    // and 49 is found. At least one digit must remain after the code.
    for (size_t len = 1; len <= 3 && len < intl.size(); ++len) {
        const int code = std::stoi(intl.substr(0, len));
        if (m_vecCodeKnown[static_cast<size_t>(code)] < 0) {
            const std::string region = m_pPlans->RegionOf(code);
            m_vecCodeKnown[static_cast<size_t>(code)] = region == "ZZ" ? 0 : 1;
            if (region != "ZZ")
                m_vecCodeTrunk[static_cast<size_t>(code)] = m_pPlans->TrunkPrefix(region);
        }
        if (m_vecCodeKnown[static_cast<size_t>(code)] == 0)
            continue;
        const std::string& trunk = m_vecCodeTrunk[static_cast<size_t>(code)];
        // Where the national number keeps its leading 0 (Italy), the trunk is not added twice.
        const std::string rest = intl.substr(len);
        f.national = (!trunk.empty() && rest.compare(0, trunk.size(), trunk) != 0) ? trunk + rest : rest;
        f.international = "+" + intl;
        return true;
    }
    return false;
}

// Reads a complete number. The dial form keeps the typed digits, "+", "*" and "#"; the national
// and international forms stay empty where they cannot be told. Letters are skipped here, unlike
// in readKey, where one makes the whole key no number.
CNumberForms::Forms CNumberForms::Number(const QString& number) const
{
    Forms f;
    for (QChar c : number)
        if (isDialChar(c))
            f.dial += static_cast<char>(c.unicode());
    // A lone "+" or "*" is no number: without a digit all forms stay empty.
    if (digitsOnly(f.dial).empty()) {
        f.dial.clear();
        return f;
    }
    // Service codes and extensions are the phone's own, not numbers of a numbering plan.
    if (isServiceCode(f.dial))
        return f;
    // Without the numbering plans a number has its written form alone.
    if (!plans())
        return f;
    const std::string digits = digitsOnly(f.dial);
    // Comes before the length test, so a short number with a trunk or international prefix still
    // gets its forms. Dial is not empty here, since it holds at least one digit.
    if (quickForms(digits, f.dial[0] == '+', f))
        return f;
    // Short numbers (extensions, service numbers) are the phone's own.
    if (digits.size() < 7)
        return f;
    std::string national, e164;
    if (!m_pPlans->Read(number.toStdString(), m_strRegion, national, e164))
        return f;
    // Reduced to digits because keys are looked for in it as plain text; the international form
    // keeps its "+".
    f.national = digitsOnly(national);
    f.international = e164;
    return f;
}

// Keeps the forms of the last key, as reading one may call the parser. The flag tells "nothing
// read yet" from an empty key, which would equal the initial m_strLastKey.
CNumberForms::Forms CNumberForms::Key(const QString& key) const
{
    if (m_bLastKey && m_strLastKey == key)
        return m_lastKey;
    m_lastKey = readKey(key);
    m_strLastKey = key;
    m_bLastKey = true;
    return m_lastKey;
}

// Reads a number still being typed. One character that is neither dialled nor a number separator
// returns empty forms, so a name such as "fox 2" is not looked for among the numbers. A service
// code keeps its dial form alone.
CNumberForms::Forms CNumberForms::readKey(const QString& key) const
{
    Forms f;
    for (QChar c : key) {
        if (isDialChar(c))
            f.dial += static_cast<char>(c.unicode());
        else if (!isNumberSeparator(c))
            return Forms();
    }
    if (f.dial.empty() || isServiceCode(f.dial))
        return f;
    if (f.dial[0] == '+') {
        // A key of "+" alone becomes the international form "+"; Holds and match ask for more than
        // one character, so it matches nothing by that form.
        f.international = "+" + digitsOnly(f.dial);
        return f;
    }
    // The international prefix is the region's ("00", "011", ...): a key cut short does not parse,
    // so it is read with digits after it, which are taken off again.
    static const std::string PAD = "123456789";
    int code = 0;
    std::string e164;
    // With the prefix "00", the key "0049" is read as "0049123456789", gives "+49123456789", and
    // leaves "+49" once the padding is off.
    if (plans() && m_pPlans->ReadDialled(f.dial + PAD, m_strRegion, code, e164)) {
        // The padding is cut only if it still stands at the end. If the parser changed the digits,
        // the key gets no international form.
        if (e164.size() > PAD.size() && e164.compare(e164.size() - PAD.size(), PAD.size(), PAD) == 0)
            f.international = e164.substr(0, e164.size() - PAD.size());
    }
    return f;
}

// A key matches anywhere inside the dial or national form, but only at the start of the
// international one. formsHold applies the same rule to the indexed forms, so the two must change
// together.
bool CNumberForms::Holds(const Forms& number, const Forms& key)
{
    if (!key.dial.empty()) {
        if (number.dial.find(key.dial) != std::string::npos)
            return true;
        if (!number.national.empty() && number.national.find(key.dial) != std::string::npos)
            return true;
    }
    // The length test keeps a bare "+" from matching every number that has an international form.
    return key.international.size() > 1 &&
           number.international.compare(0, key.international.size(), key.international) == 0;
}

// Gives the start and length of the parts of the written number that the key matched. The forms
// are tried in the same order as in Holds: dial, national, international.
std::vector<std::pair<int, int>> CNumberForms::Spans(const QString& number, const Forms& key) const
{
    std::vector<std::pair<int, int>> spans;
    // Where each dial character stands in the number as written.
    std::vector<int> at;
    for (int i = 0; i < number.size(); ++i)
        if (isDialChar(number[i]))
            at.push_back(i);
    // Number picks its dial characters with the same test and in the same order as the loop above,
    // so character i of the dial form stands at at[i].
    const Forms forms = Number(number);
    // A form and the written number end alike (the subscriber's digits): matched characters of a
    // form are found in the number from its end.
    auto mark = [&](const std::string& form, size_t pos, size_t len) {
        // Lines up the two ends. For "+49 30 1234" the written number has 9 dial characters and
        // the national form "0301234" has 7, so shift is 2. With the key "0301", the trunk "0"
        // falls on the "9" and is passed over, and "30 1" is marked.
        const long shift = static_cast<long>(at.size()) - static_cast<long>(form.size());
        for (size_t i = pos; i < pos + len; ++i) {
            const long j = static_cast<long>(i) + shift;
            if (j < 0 || j >= static_cast<long>(at.size()))
                continue;
            // Only where the form and the written number agree: not a trunk "0" for a country code.
            if (form[i] != static_cast<char>(number[at[static_cast<size_t>(j)]].unicode()))
                continue;
            const int c = at[static_cast<size_t>(j)];
            if (!spans.empty() && spans.back().first + spans.back().second == c)
                ++spans.back().second;
            else
                spans.emplace_back(c, 1);
        }
        // Clipped at the start: the written prefix ("0", "+49", "0049") stands for the rest.
        if (shift + static_cast<long>(pos) < 0 && !at.empty()) {
            // With the key "+4930" and the written "030 1234", shift is -2: "+4" falls before the
            // start and "9" meets "0". Only "30" is marked by comparison, and the "0" before it is
            // added here in place of "+49".
            const int first = spans.empty() ? at.back() + 1 : spans.front().first;
            std::vector<std::pair<int, int>> lead;
            for (int c : at)
                if (c < first)
                    lead.emplace_back(c, 1);
            spans.insert(spans.begin(), lead.begin(), lead.end());
        }
    };
    size_t pos;
    if (!key.dial.empty() && (pos = forms.dial.find(key.dial)) != std::string::npos) {
        // Added one by one, as separators may stand between them; the loop at the end joins them.
        for (size_t i = pos; i < pos + key.dial.size(); ++i)
            spans.emplace_back(at[i], 1);
    } else if (!key.dial.empty() && !forms.national.empty() &&
               (pos = forms.national.find(key.dial)) != std::string::npos) {
        mark(forms.national, pos, key.dial.size());
    } else if (Holds(forms, key)) {
        mark(forms.international, 0, key.international.size());
    }
    // Characters with only separators between them as one span.
    std::vector<std::pair<int, int>> out;
    // Needs the spans in ascending order. Positions 0, 1, 2 and 4 in "030 1" become one span of
    // length 5, because position 3 holds no dial character.
    for (const auto& s : spans) {
        bool joined = !out.empty();
        for (int c = joined ? out.back().first + out.back().second : 0; joined && c < s.first; ++c)
            joined = !isDialChar(number[c]);
        if (joined)
            out.back().second = s.first + s.second - out.back().first;
        else
            out.push_back(s);
    }
    return out;
}

void CSuperSearchIndex::sortTerms(std::vector<Term>& terms)
{
    // markPrefix finds terms by binary search and mergeTerms merges lists in this same order, so a
    // change of the order must be made in all three.
    std::stable_sort(terms.begin(), terms.end());
}

// Entries are taken in the order given and not sorted. That order is the order of the results, and
// Update places new entries by sort key, name and id, so the caller must deliver them ordered that
// way.
void CSuperSearchIndex::Build(const std::vector<SuperSearchEntry>& entries, const CKeypadMap& keypad,
                              const CNumberForms& forms)
{
    m_forms = forms;
    m_ids.clear();
    m_sortKeys.clear();
    m_sortNames.clear();
    // One entry with a null sort key clears this, and Update then refuses, as it could not tell
    // where entries belong. An empty key that is not null is allowed.
    m_bKeyed = true;
    m_indexOf.clear();
    m_idByNumber.clear();
    m_numberKeys.clear();
    m_keyStart.clear();
    m_fullLetters.clear();
    m_wordLetters.clear();
    m_initialLetters.clear();
    m_fullDigits.clear();
    m_wordDigits.clear();
    m_initialDigits.clear();
    m_numbers.clear();
    m_intl.clear();
    m_formStart.clear();
    m_intlStart.clear();
    m_digitMask.clear();
    m_pairMask.clear();
    // The kept matches are positions in the old index. m_best is emptied with them, and match
    // gives it the new size.
    clearLast();
    m_best.clear();
    ++m_nGeneration;
    m_ids.reserve(entries.size());
    m_indexOf.reserve(static_cast<int>(entries.size()));
    // One more than the entries: the text of entry i runs from start[i] to start[i + 1], and the
    // values pushed after the loop close the last entry.
    m_formStart.reserve(entries.size() + 1);
    m_intlStart.reserve(entries.size() + 1);
    m_digitMask.reserve(entries.size());
    m_pairMask.reserve(entries.size() * 2);
    for (const SuperSearchEntry& e : entries) {
        const int index = static_cast<int>(m_ids.size());
        m_ids.push_back(e.nId);
        if (e.strSortKey.isNull())
            m_bKeyed = false;
        m_sortKeys.push_back(e.strSortKey.toStdString());
        m_sortNames.push_back(e.strName.toStdString());
        m_indexOf.insert(e.nId, index);
        m_keyStart.push_back(static_cast<int>(m_numberKeys.size()));
        const QStringList words = foldedWords(e.strName);
        if (!words.isEmpty()) {
            // "Red Fox" gives the full letters "red fox", the full digits "733369", and the
            // initials "rf" and "73". The digits have no gap between words, since a key typed as
            // digits runs on from one word into the next.
            std::string fullDigits, initialLetters, initialDigits;
            for (const QString& w : words) {
                const std::string d = digitsOf(w, keypad);
                m_wordLetters.push_back({w.toStdString(), index});
                m_wordDigits.push_back({d, index});
                fullDigits += d;
                initialLetters += QString(w[0]).toStdString();
                // Only the first digit, even where the first letter gives several, so each word
                // adds exactly one digit to the initials.
                initialDigits += d[0];
            }
            m_fullLetters.push_back({words.join(QLatin1Char(' ')).toStdString(), index});
            m_fullDigits.push_back({fullDigits, index});
            // The initial of a single word would find nothing that the word itself does not.
            if (words.size() > 1) {
                m_initialLetters.push_back({initialLetters, index});
                m_initialDigits.push_back({initialDigits, index});
            }
        }
        m_formStart.push_back(static_cast<int>(m_numbers.size()));
        m_intlStart.push_back(static_cast<int>(m_intl.size()));
        quint16 chars = 0;
        quint64 pairs[2] = {0, 0};
        for (const QString& number : e.listNumbers) {
            const CNumberForms::Forms f = forms.Number(number);
            for (const std::string* form : {&f.dial, &f.national}) {
                // A national form equal to the dial form is stored once. The line break after each
                // form cannot occur in one, so it marks the end reliably.
                if (form->empty() || (form == &f.national && f.national == f.dial))
                    continue;
                addMask(*form, chars, pairs);
                m_numbers += *form;
                m_numbers += '\n';
            }
            if (!f.international.empty()) {
                m_intl += f.international;
                m_intl += '\n';
            }
            // The international form makes "030 1234" and "+49 30 1234" one key in a region with
            // code 49. emplace keeps the first entry holding a number as its owner, a rule Update
            // restores after its merge.
            const std::string& key = f.international.empty() ? f.dial : f.international;
            m_idByNumber.emplace(key, e.nId);
            m_numberKeys += key;
            m_numberKeys += '\n';
        }
        m_digitMask.push_back(chars);
        m_pairMask.push_back(pairs[0]);
        m_pairMask.push_back(pairs[1]);
    }
    m_formStart.push_back(static_cast<int>(m_numbers.size()));
    m_intlStart.push_back(static_cast<int>(m_intl.size()));
    m_keyStart.push_back(static_cast<int>(m_numberKeys.size()));
    for (auto* terms :
         {&m_fullLetters, &m_wordLetters, &m_initialLetters, &m_fullDigits, &m_wordDigits, &m_initialDigits})
        sortTerms(*terms);
    m_bPostings = false;
    ensurePostings();
}

// Derives two tables from the masks: how many entries hold each dial character, and for each digit
// pair the positions of the entries holding it. Does nothing while m_bPostings is set, so whoever
// changes the masks must clear that flag.
void CSuperSearchIndex::ensurePostings() const
{
    if (m_bPostings)
        return;
    const size_t n = m_ids.size();
    m_charCount.assign(16, 0);
    for (size_t i = 0; i < n; ++i)
        for (quint32 bits = m_digitMask[i]; bits; bits &= bits - 1)
            ++m_charCount[size_t(qCountTrailingZeroBits(bits))];
    // A counting sort. The count of pair p goes into slot p + 1, so that after the running sum the
    // entries of p lie from m_pairPostStart[p] up to m_pairPostStart[p + 1]. Slot 100 then holds
    // the total.
    m_pairPostStart.assign(101, 0);
    for (size_t i = 0; i < n; ++i)
        for (int w = 0; w < 2; ++w)
            for (quint64 bits = m_pairMask[2 * i + size_t(w)]; bits; bits &= bits - 1)
                ++m_pairPostStart[size_t(w * 64 + qCountTrailingZeroBits(bits)) + 1];
    for (size_t p = 1; p <= 100; ++p)
        m_pairPostStart[p] += m_pairPostStart[p - 1];
    m_pairPost.assign(size_t(m_pairPostStart[100]), 0);
    // The next free place of each pair. Entries are visited in ascending order, so each pair's
    // list is ascending too.
    std::vector<int> fill(m_pairPostStart.begin(), m_pairPostStart.end() - 1);
    for (size_t i = 0; i < n; ++i)
        for (int w = 0; w < 2; ++w)
            for (quint64 bits = m_pairMask[2 * i + size_t(w)]; bits; bits &= bits - 1)
                m_pairPost[size_t(fill[size_t(w * 64 + qCountTrailingZeroBits(bits))]++)] = int(i);
    m_bPostings = true;
}

namespace {
// The terms of both indexes in one list, ordered as Build orders them (text, then entry), each
// entry renumbered by its map (-1: dropped).
template <class Term>
void mergeTerms(std::vector<Term>& big, std::vector<Term>& small, const std::vector<int>& bigMap,
                const std::vector<int>& smallMap)
{
    // Texts are moved out of both lists, so the small one is used up. One pass is enough because
    // kept entries do not change places among themselves: a list sorted by old position stays
    // sorted by the new one.
    std::vector<Term> out;
    out.reserve(big.size() + small.size());
    size_t b = 0, s = 0;
    auto skipDropped = [&]() {
        while (b < big.size() && bigMap[size_t(big[b].nIndex)] < 0)
            ++b;
    };
    skipDropped();
    while (b < big.size() || s < small.size()) {
        // big[b] is a kept entry here, as skipDropped runs before the loop and after each step.
        // Both maps must therefore be complete before the merge.
        bool takeBig = s >= small.size();
        if (!takeBig && b < big.size()) {
            const int c = big[b].text.compare(small[s].text);
            takeBig = c < 0 || (c == 0 && bigMap[size_t(big[b].nIndex)] < smallMap[size_t(small[s].nIndex)]);
        }
        if (takeBig) {
            out.push_back(std::move(big[b]));
            out.back().nIndex = bigMap[size_t(out.back().nIndex)];
            ++b;
            skipDropped();
        } else {
            out.push_back(std::move(small[s]));
            out.back().nIndex = smallMap[size_t(out.back().nIndex)];
            ++s;
        }
    }
    big.swap(out);
}
}

// Removes the entries named in ids, then adds or replaces those in changed; an id without a
// changed entry is simply gone. Returns false, with the indexed entries untouched, when a sort key
// is missing and a full Build is needed. The keypad must be the one given to Build, since kept
// entries retain their digit terms.
bool CSuperSearchIndex::Update(const std::vector<qint64>& ids, std::vector<SuperSearchEntry> changed,
                               const CKeypadMap& keypad)
{
    // The last key's matches are positions in the index: searched anew after any change.
    clearLast();
    m_best.clear();
    ++m_nGeneration;
    if (!m_bKeyed)
        return false;
    for (const SuperSearchEntry& e : changed)
        if (e.strSortKey.isNull())
            return false;
    QSet<qint64> touched;
    for (qint64 id : ids)
        touched.insert(id);
    for (const SuperSearchEntry& e : changed)
        touched.insert(e.nId);
    auto slice = [](const std::string& all, const std::vector<int>& start, size_t i) {
        return std::string_view(all).substr(size_t(start[i]), size_t(start[i + 1] - start[i]));
    };
    // An entry whose name, key and numbers are as indexed (a presence or photo changed) stays.
    auto sameAsIndexed = [&](size_t pos, const SuperSearchEntry& e) {
        if (m_sortKeys[pos] != e.strSortKey.toStdString() || m_sortNames[pos] != e.strName.toStdString())
            return false;
        // The forms are derived by a one-entry Build and compared as text, so a number written
        // differently but giving the same forms counts as unchanged. The cheaper comparison of key
        // and name comes first.
        CSuperSearchIndex one;
        one.Build({e}, keypad, m_forms);
        return slice(m_numbers, m_formStart, pos) == one.m_numbers && slice(m_intl, m_intlStart, pos) == one.m_intl &&
               slice(m_numberKeys, m_keyStart, pos) == one.m_numberKeys;
    };
    QHash<qint64, size_t> position;
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (touched.contains(m_ids[i]))
            position.insert(m_ids[i], i);
    std::vector<SuperSearchEntry> fresh;
    QSet<qint64> seen; // an id given twice: its last entry holds
    // Runs backwards, so the last entry of an id is met first and earlier ones are set to -1,
    // which the next loop skips. Real ids must therefore not be negative.
    for (auto e = changed.rbegin(); e != changed.rend(); ++e)
        if (seen.contains(e->nId))
            e->nId = -1;
        else
            seen.insert(e->nId);
    for (SuperSearchEntry& e : changed) {
        if (e.nId < 0)
            continue;
        const auto it = position.constFind(e.nId);
        if (it != position.constEnd() && sameAsIndexed(it.value(), e)) {
            // Taken out of both sets: left in touched, the entry would be dropped by the merge;
            // left in position, it would lose its number keys.
            touched.remove(e.nId);
            position.remove(e.nId);
            continue;
        }
        fresh.push_back(std::move(e));
    }
    if (touched.isEmpty())
        return true;
    // The changed entries as an index of their own, in the directory's order, by Build itself:
    // whatever Build makes of an entry, Update makes the same.
    auto less = [](const std::string& ka, const std::string& na, qint64 ia, const std::string& kb,
                   const std::string& nb, qint64 ib) {
        // Compares UTF-8 bytes of key, then name, and settles ties by id, so two different entries
        // do not compare equal and the merged order is definite.
        const int k = ka.compare(kb);
        if (k != 0)
            return k < 0;
        const int n = na.compare(nb);
        return n != 0 ? n < 0 : ia < ib;
    };
    std::sort(fresh.begin(), fresh.end(), [&](const SuperSearchEntry& a, const SuperSearchEntry& b) {
        return less(a.strSortKey.toStdString(), a.strName.toStdString(), a.nId, b.strSortKey.toStdString(),
                    b.strName.toStdString(), b.nId);
    });
    CSuperSearchIndex small;
    small.Build(fresh, keypad, m_forms);
    // The number keys whose owner (the first entry holding it) may change: those of the entries
    // going, and those of the new ones.
    auto keysOf = [&](const CSuperSearchIndex& from, size_t i, const std::function<void(const std::string&)>& fn) {
        const std::string_view all = slice(from.m_numberKeys, from.m_keyStart, i);
        // Each key ends with a line break, so find succeeds on every round.
        for (size_t pos = 0; pos < all.size();) {
            const size_t stop = all.find('\n', pos);
            fn(std::string(all.substr(pos, stop - pos)));
            pos = stop + 1;
        }
    };
    std::unordered_map<std::string, size_t> ownerLost; // key -> the old place of its owner, which goes
    // Must run before the merge, as it reads the old number keys at their old positions. Only keys
    // owned by a leaving entry are released; a key it merely shared stays with its owner.
    for (auto it = position.constBegin(); it != position.constEnd(); ++it)
        keysOf(*this, it.value(), [&](const std::string& k) {
            const auto owner = m_idByNumber.find(k);
            if (owner != m_idByNumber.end() && owner->second == it.key()) {
                m_idByNumber.erase(owner);
                ownerLost[k] = it.value();
            }
        });
    // Where each old and each new entry goes.
    std::vector<int> bigMap(m_ids.size(), -1), smallMap(small.m_ids.size(), -1);
    std::vector<qint64> ids2;
    std::vector<std::string> keys2, names2;
    std::string numbers2, intl2, numberKeys2;
    std::vector<int> formStart2, intlStart2, keyStart2;
    std::vector<quint16> digitMask2;
    std::vector<quint64> pairMask2;
    const size_t total = m_ids.size() - size_t(position.size()) + small.m_ids.size();
    ids2.reserve(total);
    keys2.reserve(total);
    names2.reserve(total);
    formStart2.reserve(total + 1);
    intlStart2.reserve(total + 1);
    keyStart2.reserve(total + 1);
    digitMask2.reserve(total);
    pairMask2.reserve(total * 2);
    auto take = [&](CSuperSearchIndex& from, size_t i, std::vector<int>& map) {
        // Records the new position before the entry is appended. Sort key and name are moved out,
        // so an entry may be taken only once; the merge below compares only entries not yet taken.
        map[i] = int(ids2.size());
        ids2.push_back(from.m_ids[i]);
        keys2.push_back(std::move(from.m_sortKeys[i]));
        names2.push_back(std::move(from.m_sortNames[i]));
        formStart2.push_back(int(numbers2.size()));
        numbers2.append(slice(from.m_numbers, from.m_formStart, i));
        intlStart2.push_back(int(intl2.size()));
        intl2.append(slice(from.m_intl, from.m_intlStart, i));
        keyStart2.push_back(int(numberKeys2.size()));
        numberKeys2.append(slice(from.m_numberKeys, from.m_keyStart, i));
        digitMask2.push_back(from.m_digitMask[i]);
        pairMask2.push_back(from.m_pairMask[2 * i]);
        pairMask2.push_back(from.m_pairMask[2 * i + 1]);
    };
    size_t b = 0, n = 0;
    while (b < m_ids.size() || n < small.m_ids.size()) {
        // A leaving entry is passed over and keeps -1 in bigMap, which tells mergeTerms to drop
        // its terms.
        if (b < m_ids.size() && touched.contains(m_ids[b])) {
            ++b;
            continue;
        }
        const bool takeBig = n >= small.m_ids.size() ||
                             (b < m_ids.size() && less(m_sortKeys[b], m_sortNames[b], m_ids[b], small.m_sortKeys[n],
                                                       small.m_sortNames[n], small.m_ids[n]));
        if (takeBig)
            take(*this, b++, bigMap);
        else
            take(small, n++, smallMap);
    }
    formStart2.push_back(int(numbers2.size()));
    intlStart2.push_back(int(intl2.size()));
    keyStart2.push_back(int(numberKeys2.size()));
    // Every term list of the index, merged: a list added to Build must be merged here too.
    mergeTerms(m_fullLetters, small.m_fullLetters, bigMap, smallMap);
    mergeTerms(m_wordLetters, small.m_wordLetters, bigMap, smallMap);
    mergeTerms(m_initialLetters, small.m_initialLetters, bigMap, smallMap);
    mergeTerms(m_fullDigits, small.m_fullDigits, bigMap, smallMap);
    mergeTerms(m_wordDigits, small.m_wordDigits, bigMap, smallMap);
    mergeTerms(m_initialDigits, small.m_initialDigits, bigMap, smallMap);
    m_ids.swap(ids2);
    m_sortKeys.swap(keys2);
    m_sortNames.swap(names2);
    m_numbers.swap(numbers2);
    m_intl.swap(intl2);
    m_numberKeys.swap(numberKeys2);
    m_formStart.swap(formStart2);
    m_intlStart.swap(intlStart2);
    m_keyStart.swap(keyStart2);
    m_digitMask.swap(digitMask2);
    m_pairMask.swap(pairMask2);
    // The posting lists still hold old positions; ensurePostings at the end makes them anew from
    // the merged masks.
    m_bPostings = false;
    m_indexOf.clear();
    m_indexOf.reserve(int(m_ids.size()));
    for (size_t i = 0; i < m_ids.size(); ++i)
        m_indexOf.insert(m_ids[i], int(i));
    // Owners as Build makes them, the first entry holding the key: a new entry before the owner
    // takes the key over. Where the owner went, the other entries holding the key all came after
    // it: a new entry before the first entry kept after it is the owner; else all are looked at.
    auto firstKeptAfter = [&](size_t oldPos) {
        // A lower bound rather than the holder itself: the kept entry found need not hold the key,
        // but no kept holder stands before it. INT_MAX, with nothing kept after, lets a new entry
        // win.
        for (size_t p = oldPos + 1; p < bigMap.size(); ++p)
            if (bigMap[p] >= 0)
                return bigMap[p];
        return INT_MAX;
    };
    for (size_t i = 0; i < small.m_ids.size(); ++i)
        keysOf(small, i, [&](const std::string& k) {
            const int here = smallMap[i];
            const auto owner = m_idByNumber.find(k);
            if (owner != m_idByNumber.end()) {
                // The comparison is between new positions, so m_indexOf had to be rebuilt first.
                // New entries are visited in ascending order, and of two sharing a number the
                // first keeps it.
                if (here < m_indexOf.value(owner->second, INT_MAX))
                    owner->second = small.m_ids[i];
                return;
            }
            const auto lost = ownerLost.find(k);
            // A key nobody held before goes straight to the new entry. If a kept entry might come
            // first, the key stays in ownerLost for the pass below to settle.
            if (lost == ownerLost.end() || here < firstKeptAfter(lost->second)) {
                m_idByNumber.emplace(k, small.m_ids[i]);
                if (lost != ownerLost.end())
                    ownerLost.erase(lost);
            }
        });
    if (!ownerLost.empty()) {
        // Goes through the entries in index order, so the first holder becomes the owner, and
        // stops once all lost keys have one. A key with no holder left stays out of m_idByNumber.
        for (size_t i = 0; i < m_ids.size() && !ownerLost.empty(); ++i)
            keysOf(*this, i, [&](const std::string& k) {
                if (ownerLost.erase(k))
                    m_idByNumber.emplace(k, m_ids[i]);
            });
    }
    ensurePostings();
    return true;
}

// Marks the entries with a term that begins with the key and returns how many had no mark before.
// An entry with two matching words counts once, which match relies on when it compares the count
// with the entries it visited.
int CSuperSearchIndex::markPrefix(const std::vector<Term>& terms, const std::string& key, int nMatch,
                                  std::vector<quint8>& best, std::vector<int>* newly)
{
    int marked = 0;
    // Terms beginning with the key stand together in the sorted list. The search lands on the
    // first of them, position 0 being the lowest for equal text, and the loop ends at the first
    // term that begins otherwise.
    auto it = std::lower_bound(terms.begin(), terms.end(), Term{key, 0});
    const size_t n = key.size();
    for (; it != terms.end() && it->text.size() >= n && std::memcmp(it->text.data(), key.data(), n) == 0; ++it) {
        quint8& b = best[static_cast<size_t>(it->nIndex)];
        if (b == SSM_NONE) {
            ++marked;
            if (newly)
                newly->push_back(it->nIndex);
        }
        // A lower value is a better kind, so a full-name match is not replaced by a later match on
        // a word or on initials.
        if (nMatch < b)
            b = static_cast<quint8>(nMatch);
    }
    return marked;
}

bool CSuperSearchIndex::formsHold(size_t nEntry, const std::string& key, bool bInternational) const
{
    const std::string& all = bInternational ? m_intl : m_numbers;
    const std::vector<int>& start = bInternational ? m_intlStart : m_formStart;
    const size_t begin = static_cast<size_t>(start[nEntry]), end = static_cast<size_t>(start[nEntry + 1]);
    // Within one form only: a key never runs across the end of a number.
    for (size_t pos = begin; pos < end;) {
        const size_t stop = all.find('\n', pos);
        const std::string_view form = std::string_view(all).substr(pos, stop - pos);
        if (bInternational ? form.compare(0, key.size(), key) == 0 : form.find(key) != std::string_view::npos)
            return true;
        pos = stop + 1;
    }
    return false;
}

// Chooses the key as Build does: the international form, or the dial form where there is none.
// Returns -1 for an unknown number.
qint64 CSuperSearchIndex::IdOfNumber(const QString& number) const
{
    const CNumberForms::Forms f = m_forms.Number(number);
    const auto it = m_idByNumber.find(f.international.empty() ? f.dial : f.international);
    return it == m_idByNumber.end() ? -1 : it->second;
}

// "*" or "#" anywhere, or a leading "+", makes the key one for numbers only. A "+" further on
// merely separates words.
bool CSuperSearchIndex::IsNameKey(const QString& key)
{
    const QString k = key.trimmed();
    return !k.contains(QLatin1Char('*')) && !k.contains(QLatin1Char('#')) && !k.startsWith(QLatin1Char('+'));
}

// Makes the next key search the whole index. m_best needs no reset here, because match puts its
// marks back to SSM_NONE as it lists the entries.
void CSuperSearchIndex::clearLast() const
{
    m_bLast = false;
    m_last = KeyForms();
    for (auto& list : m_matched)
        list.clear();
    m_all.clear();
    clearLazy();
}

// A non-zero m_nLazyBit says that the last key was a single digit whose number matches were
// counted but not listed. The bit map is wiped only then, which spares other searches the pass
// over it.
void CSuperSearchIndex::clearLazy() const
{
    if (!m_nLazyBit)
        return;
    m_nLazyBit = 0;
    m_nLazyNumbers = 0;
    std::fill(m_namedBits.begin(), m_namedBits.end(), 0);
}

// One key can be read both ways: "733" is looked for as keypad digits in names and as part of a
// number.
CSuperSearchIndex::KeyForms CSuperSearchIndex::readKey(const QString& key) const
{
    KeyForms k;
    k.key = key;
    if (IsNameKey(key)) {
        // The key is read like a name: folded, its words joined by one space, other marks dropped.
        const QString letters = foldedWords(key).join(QLatin1Char(' '));
        k.letters = letters.toStdString();
        // Digits with a separator between them, as in "73 33", are not all digits once joined by a
        // space. They are compared with the letter terms, while the dial form still becomes
        // "7333".
        k.bDigits = isDigits(letters);
    }
    const CNumberForms::Forms numberKey = m_forms.Key(key);
    k.dial = numberKey.dial;
    k.intl = numberKey.international;
    return k;
}

// True when what the new key matches must be among the last key's matches: "73" to "733", or "re"
// to "red". A form the new key has must extend the same form of the last one; a form it lacks
// cannot add matches.
bool CSuperSearchIndex::extendsLast(const KeyForms& k) const
{
    // A longer prefix of a name, word or initials is found only where the shorter one is; a longer
    // run of digits only in a number that holds the shorter one.
    if (!m_bLast || m_nLazyBit) // a key of one digit lists no number matches to look among
        return false;
    const KeyForms& l = m_last;
    // Digit keys and letter keys are looked up in different lists, so one kind says nothing about
    // the other, even if the text continues.
    if (!k.letters.empty() &&
        (l.letters.empty() || l.bDigits != k.bDigits || k.letters.compare(0, l.letters.size(), l.letters) != 0))
        return false;
    if (!k.dial.empty() && (l.dial.empty() || k.dial.find(l.dial) == std::string::npos))
        return false;
    if (k.intl.size() > 1 && (l.intl.size() <= 1 || k.intl.compare(0, l.intl.size(), l.intl) != 0))
        return false;
    return true;
}

// Sorts the matching entries by kind into m_matched, in ascending position, which Search needs for
// its binary searches. Names are marked in m_best first; then one of several walks over the
// entries collects the marks and tests the numbers. m_best must be all SSM_NONE at the start and
// is so again at the end.
void CSuperSearchIndex::match(const KeyForms& k) const
{
    const bool narrow = extendsLast(k);
    // Where to look: the last key's matches (in record order), else every entry.
    std::vector<int>& candidates = m_candidates;
    candidates.clear();
    // Has to come before the lists are cleared. The swap takes over the matches without copying
    // them.
    if (narrow)
        candidates.swap(m_all);
    m_all.clear();
    for (auto& list : m_matched)
        list.clear();
    clearLazy();
    if (m_best.size() != m_ids.size())
        m_best.assign(m_ids.size(), SSM_NONE);

    const bool localKey = !k.dial.empty();
    const bool intlKey = k.intl.size() > 1;
    // Two or more digits and nothing else: the numbers that may hold the key are those of its
    // rarest pair of digits (the pair masks are a necessary condition of a number match).
    const int* pairFirst = nullptr;
    const int* pairLast = nullptr;
    // Not with an international form: the pair lists come from the dial and national forms, so an
    // entry matched only by its international form would be missed.
    if (localKey && !intlKey && k.dial.size() >= 2 && k.dial.find_first_not_of("0123456789") == std::string::npos) {
        ensurePostings();
        // For "4930" the lists of 49, 93 and 30 are compared by length, and the shortest gives the
        // fewest entries to visit.
        for (size_t c = 0; c + 1 < k.dial.size(); ++c) {
            const size_t p = size_t((k.dial[c] - '0') * 10 + (k.dial[c + 1] - '0'));
            const int* first = m_pairPost.data() + m_pairPostStart[p];
            const int* last = m_pairPost.data() + m_pairPostStart[p + 1];
            if (!pairFirst || last - first < pairLast - pairFirst) {
                pairFirst = first;
                pairLast = last;
            }
        }
    }
    const bool oneDigit = localKey && !intlKey && k.dial.size() == 1 && k.dial[0] >= '0' && k.dial[0] <= '9';
    m_named.clear();
    // Only these two ways need the named entries as a list; the others meet them while walking
    // through the entries.
    std::vector<int>* newly = pairFirst || oneDigit ? &m_named : nullptr;

    int named = 0;
    if (!k.letters.empty()) {
        if (k.bDigits) {
            named += markPrefix(m_fullDigits, k.letters, SSM_FULL_NAME, m_best, newly);
            named += markPrefix(m_wordDigits, k.letters, SSM_WORD, m_best, newly);
            // A single digit as an initial would add nothing: the full name of such an entry
            // begins with the same digit.
            if (k.letters.size() >= 2)
                named += markPrefix(m_initialDigits, k.letters, SSM_INITIALS, m_best, newly);
        } else {
            named += markPrefix(m_fullLetters, k.letters, SSM_FULL_NAME, m_best, newly);
            // Words and initials hold no space, so a key of several words can match only the full
            // name.
            if (k.letters.find(' ') == std::string::npos) {
                named += markPrefix(m_wordLetters, k.letters, SSM_WORD, m_best, newly);
                // Counted in characters, not UTF-8 bytes, since one Cyrillic letter already takes
                // two bytes.
                if (QString::fromStdString(k.letters).size() >= 2)
                    named += markPrefix(m_initialLetters, k.letters, SSM_INITIALS, m_best, newly);
            }
        }
    }

    quint16 keyChars = 0;
    quint64 keyPairs[2] = {0, 0};
    addMask(k.dial, keyChars, keyPairs);
    // For one or two digits the masks are exact: the bit is set only if a form holds that digit or
    // that pair side by side. The search through the text can then be left out.
    const bool masksSuffice = k.dial.size() <= 2 && k.dial.find_first_not_of("0123456789") == std::string::npos;
    int seen = 0;
    auto visit = [&](size_t i) {
        // An entry may be visited only once. Its mark is erased as it is listed, and a second
        // visit would test it as a number match and could list it twice.
        quint8& b = m_best[i];
        if (b != SSM_NONE) {
            // A name matched: numbers come after names.
            m_matched[b].push_back(static_cast<int>(i));
            m_all.push_back(static_cast<int>(i));
            b = SSM_NONE;
            ++seen;
            return;
        }
        bool found = false;
        // Masks first, as they rule out most work cheaply: if a character or pair of the key is
        // missing from the entry, no form of it can hold the key.
        if (localKey && (m_digitMask[i] & keyChars) == keyChars && (m_pairMask[2 * i] & keyPairs[0]) == keyPairs[0] &&
            (m_pairMask[2 * i + 1] & keyPairs[1]) == keyPairs[1])
            found = masksSuffice || formsHold(i, k.dial, false);
        if (!found && intlKey)
            found = formsHold(i, k.intl, true);
        if (found) {
            m_matched[SSM_NUMBER].push_back(static_cast<int>(i));
            m_all.push_back(static_cast<int>(i));
        }
    };
    // An upper bound, as an entry can be in both lists. If the last key left no more candidates
    // than this, those are visited instead.
    const size_t pairCount = pairFirst ? size_t(pairLast - pairFirst) + m_named.size() : 0;
    if (oneDigit) {
        // Most of the directory holds the digit: the names' matches are listed (in record order,
        // by a bit map), the numbers' only counted.
        ensurePostings();
        // Unlike m_visitBits, these bits stay set after the search, until clearLazy wipes them.
        m_namedBits.resize((m_ids.size() + 63) / 64, 0);
        for (int i : m_named)
            m_namedBits[size_t(i) >> 6] |= quint64(1) << (i & 63);
        // Named entries that also hold the digit are listed under their name, so they are taken
        // off the count of numbers. With 900 holders, 150 of them named, 750 number matches
        // remain.
        int namedHolders = 0;
        for (size_t w = 0; w < m_namedBits.size(); ++w)
            for (quint64 bits = m_namedBits[w]; bits; bits &= bits - 1) {
                const size_t i = w * 64 + qCountTrailingZeroBits(bits);
                quint8& b = m_best[i];
                m_matched[b].push_back(static_cast<int>(i));
                b = SSM_NONE;
                if (m_digitMask[i] & keyChars)
                    ++namedHolders;
            }
        m_nLazyBit = keyChars;
        m_nLazyNumbers = m_charCount[size_t(qCountTrailingZeroBits(quint32(keyChars)))] - namedHolders;
        // The named entries were listed without visit, so the count is set by hand to pass the
        // check below.
        seen = named;
    } else if (pairFirst && (!narrow || pairCount < candidates.size())) {
        // The entries the name matched and those of the rarest pair, in record order: set in a
        // bit map of the entries (sorting the names' entries cost more than the visits saved)
        // and taken out word by word, which leaves the map clear.
        m_visitBits.resize((m_ids.size() + 63) / 64, 0);
        for (int i : m_named)
            m_visitBits[size_t(i) >> 6] |= quint64(1) << (i & 63);
        for (const int* p = pairFirst; p != pairLast; ++p)
            m_visitBits[size_t(*p) >> 6] |= quint64(1) << (*p & 63);
        for (size_t w = 0; w < m_visitBits.size(); ++w) {
            for (quint64 bits = m_visitBits[w]; bits; bits &= bits - 1)
                visit(w * 64 + qCountTrailingZeroBits(bits));
            m_visitBits[w] = 0;
        }
    } else if (narrow) {
        for (int i : candidates)
            visit(static_cast<size_t>(i));
    } else if (!localKey && !intlKey) {
        // Names only: the marked entries, without a look at every number.
        for (size_t i = 0; i < m_best.size() && seen < named; ++i)
            if (m_best[i] != SSM_NONE)
                visit(i);
    } else {
        for (size_t i = 0; i < m_best.size(); ++i)
            visit(i);
    }
    if (seen != named) {
        // A name match outside the last key's matches: never expected; searched anew from every entry.
        std::fill(m_best.begin(), m_best.end(), SSM_NONE);
        // Clearing m_bLast makes extendsLast return false, so the second call does not narrow and
        // meets all marked entries; the recursion ends there. m_best is reset first because marks
        // left over would be counted wrongly.
        m_all.clear();
        m_bLast = false;
        match(k);
        return;
    }
    m_last = k;
    m_bLast = true;
}

// Gives the part of the result from nStart on, with at most nCount entries. The order is by kind
// of match, within a kind first the entries with a positive rank, highest first, then the rest by
// position.
CSuperSearchIndex::Page CSuperSearchIndex::Search(const QString& key, int nStart, int nCount,
                                                  const QHash<qint64, int>& rank) const
{
    Page page;
    if (m_ids.empty())
        return page;
    // Further pages of the same key reuse the lists of the first search.
    if (!m_bLast || m_last.key != key) {
        const KeyForms k = readKey(key);
        if (!k.any()) {
            // A key with nothing to look for forgets the last one, so the key after it is not
            // narrowed by old matches.
            clearLast();
            return page;
        }
        match(k);
    }
    int counts[SSM_NONE];
    for (int m = 0; m < SSM_NONE; ++m)
        counts[m] = static_cast<int>(m_matched[m].size());
    if (m_nLazyBit)
        counts[SSM_NUMBER] = m_nLazyNumbers;
    page.nTotal = counts[0] + counts[1] + counts[2] + counts[3];
    // The total is set before this test, so a start beyond the end still tells how many matches
    // there are.
    if (nStart < 0 || nCount <= 0 || nStart >= page.nTotal)
        return page;
    // Contacts in use first within a kind: the few ranked ones, by rank, then the rest in order.
    struct Ranked {
        int nIndex, nMatch, nRank;
    };
    std::vector<Ranked> ranked;
    for (auto it = rank.constBegin(); it != rank.constEnd(); ++it) {
        // Ids not in the index and ranks of zero or less are ignored; such entries keep their
        // place by position.
        const auto at = m_indexOf.constFind(it.key());
        if (at == m_indexOf.constEnd() || it.value() <= 0)
            continue;
        for (int m = 0; m < SSM_NONE; ++m)
            if (m == SSM_NUMBER && m_nLazyBit
                    ? lazyNumber(size_t(at.value()))
                    : std::binary_search(m_matched[m].begin(), m_matched[m].end(), at.value())) {
                ranked.push_back({at.value(), m, it.value()});
                break;
            }
    }
    // Equal ranks fall back to the position, because the order in which the hash gives them is not
    // fixed.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.nRank != b.nRank ? a.nRank > b.nRank : a.nIndex < b.nIndex;
    });
    std::vector<int> rankedIndex;
    for (const Ranked& r : ranked)
        rankedIndex.push_back(r.nIndex);
    // Sorted by position for the binary search in offer, which keeps a ranked entry from being
    // listed a second time among the rest.
    std::sort(rankedIndex.begin(), rankedIndex.end());
    int skip = nStart;
    int want = nCount;
    auto take = [&](int i, int m) {
        if (skip > 0) {
            --skip;
            return;
        }
        page.ids.push_back(m_ids[static_cast<size_t>(i)]);
        page.matches.push_back(m);
        --want;
    };
    for (int m = SSM_FULL_NAME; m < SSM_NONE && want > 0; ++m) {
        // Whole kinds are skipped by their count. With counts 3, 5, 0, 4 and nStart 4, the first
        // kind leaves skip at 1, and the page begins with the second entry of the next kind.
        if (skip >= counts[m]) {
            skip -= counts[m];
            continue;
        }
        for (const Ranked& r : ranked)
            if (want > 0 && r.nMatch == m)
                take(r.nIndex, m);
        auto offer = [&](int i) {
            if (rankedIndex.empty() || !std::binary_search(rankedIndex.begin(), rankedIndex.end(), i))
                take(i, m);
        };
        if (m == SSM_NUMBER && m_nLazyBit) {
            // The matches of a one-digit key are not listed, so they are found by testing the
            // entries from the first, up to the end of the page.
            for (size_t i = 0; i < m_ids.size() && want > 0; ++i)
                if (lazyNumber(i))
                    offer(static_cast<int>(i));
            continue;
        }
        for (int i : m_matched[m]) {
            if (want <= 0)
                break;
            offer(i);
        }
    }
    return page;
}

// Gives the start and length of the characters of a name that a key matched, nMatch being the kind
// that Search reported. A number match, or a key that is only for numbers, marks nothing in the
// name.
std::vector<std::pair<int, int>> CSuperSearchIndex::NameSpans(const QString& name, const QString& key, int nMatch,
                                                              const CKeypadMap& keypad)
{
    std::vector<std::pair<int, int>> spans;
    if (nMatch < SSM_FULL_NAME || nMatch > SSM_INITIALS || !IsNameKey(key))
        return spans;
    // The rows of a page are marked for one key: folded once.
    thread_local QString t_key, t_letters;
    // A null t_key equals an empty key in Qt, hence the extra test before first use. The cache
    // belongs to the thread, so it needs no lock.
    if (t_key != key || t_key.isNull()) {
        t_letters = foldedWords(key).join(QLatin1Char(' '));
        t_key = key;
    }
    const QString& letters = t_letters;
    if (letters.isEmpty())
        return spans;
    // Decided from the same folded text as in readKey, so the key is compared with the same kind
    // of form that the index used.
    const bool digits = isDigits(letters);
    // The name's characters as the index reads them, by word: where each stands and its form.
    struct Char {
        int nAt;
        std::string form;
    };
    std::vector<std::vector<Char>> words(1);
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (isSeparator(c)) {
            // A new word is opened only after a filled one, so separators in a row make no empty
            // words. Only the last word can be empty, and it is removed after the loop.
            if (!words.back().empty())
                words.emplace_back();
            continue;
        }
        std::string form;
        auto add = [&](QChar f) {
            if (!f.isLetterOrNumber())
                return;
            if (digits) {
                if (f >= QLatin1Char('0') && f <= QLatin1Char('9'))
                    form += char(f.unicode());
                else
                    form += keypad.Digits(f);
            } else if (f.unicode() < 0x80) {
                form += char(f.unicode());
            } else {
                form += QString(f).toStdString();
            }
        };
        if (c.unicode() < 0x80) // ASCII folds to its lower case (what the full fold gives it)
            add(QChar(c.unicode() >= 'A' && c.unicode() <= 'Z' ? c.unicode() + 32 : c.unicode()));
        else
            for (QChar f : ContactDirectory_FoldText(QString(c)))
                add(f);
        // A character that yields nothing is left out, so consume can read the first byte of each
        // form it meets.
        if (!form.empty())
            words.back().push_back({i, form});
    }
    if (words.back().empty())
        words.pop_back();
    const std::string k = letters.toStdString();
    auto mark = [&](int at) {
        if (!spans.empty() && spans.back().first + spans.back().second == at)
            ++spans.back().second;
        else
            spans.emplace_back(at, 1);
    };
    // Consumes the key over the characters of a word from `pos`; returns the new position.
    auto consume = [&](const std::vector<Char>& word, size_t pos, bool bInitialOnly) {
        for (const Char& c : word) {
            if (pos >= k.size())
                break;
            // An initial is the first digit, or the first letter (its UTF-8 bytes).
            const unsigned char lead = static_cast<unsigned char>(c.form[0]);
            // The first byte of a UTF-8 character tells its length: below 0xC0 one byte, below
            // 0xE0 two, below 0xF0 three, else four. A Cyrillic initial is thus compared with both
            // its bytes.
            const size_t initial = digits || lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            // A key may end inside the form of a character: "7" against a letter that gives "74"
            // still marks that letter.
            const size_t n = std::min(bInitialOnly ? initial : c.form.size(), k.size() - pos);
            if (k.compare(pos, n, c.form, 0, n) != 0)
                break;
            mark(c.nAt);
            pos += n;
            if (bInitialOnly)
                break;
        }
        return pos;
    };
    if (nMatch == SSM_FULL_NAME) {
        // A letter key has one space between words, a digit key none. For "Red Fox" and "red f",
        // the first word ends at key position 3, the space is stepped over, and "F" is marked,
        // giving the spans (0, 3) and (4, 1).
        size_t pos = 0;
        for (const auto& w : words) {
            if (pos >= k.size())
                break;
            pos = consume(w, pos, false);
            if (!digits && pos < k.size() && k[pos] == ' ')
                ++pos;
        }
    } else if (nMatch == SSM_WORD) {
        for (const auto& w : words) {
            // The whole key must begin the word before anything is marked, as consume would leave
            // marks for a partial match. Only the first such word is marked.
            std::string form;
            for (const Char& c : w)
                form += c.form;
            if (form.compare(0, k.size(), k) == 0) {
                consume(w, 0, false);
                break;
            }
        }
    } else {
        // Each word uses up one initial of the key: "rf" marks "R" and "F" in "Red Fox". Words
        // after the end of the key stay unmarked.
        size_t pos = 0;
        for (const auto& w : words)
            if (pos < k.size() && !w.empty())
                pos = consume(w, pos, true);
    }
    return spans;
}
