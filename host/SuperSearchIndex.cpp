/*
 * Turns contact names and phone numbers into sorted search terms and flat number text, then
 * answers a typed key with one page of ranked matches. Names are folded and split into words, and
 * each word is also spelled in keypad digits; Build lists whole names, words and initials in both
 * spellings. The term lists and per-entry arrays refer to an entry by its position in m_ids, so
 * all of them must change together. Update merges a small index made by Build into the old one
 * instead of starting again.
 */
#include "host/SuperSearchIndex.h"

#include "host/ContactDirectory.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <string_view>

namespace {
// A letter the keypad has no key for: it matches no digit.
const char NO_DIGIT = '\x01';

bool isSeparator(QChar c)
{
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case '-': case '.': case ',': case '(': case ')': case '/': case '_': case ';': case '&': case '+':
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
        // A character that is neither a separator nor a letter or number vanishes without ending
        // the word: an apostrophe inside a name leaves one word, a hyphen makes two.
        if (isSeparator(c)) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else if (c.isLetterOrNumber()) {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// Writes one character for each input character. A letter without a key becomes NO_DIGIT instead
// of being left out, as otherwise a typed key could match across the gap.
std::string digitsOf(const QString& foldedWord, const CKeypadMap& keypad)
{
    std::string out;
    out.reserve(foldedWord.size());
    for (QChar c : foldedWord) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += static_cast<char>(c.unicode());
        else {
            const char d = keypad.Digit(c);
            out += d ? d : NO_DIGIT;
        }
    }
    return out;
}

bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Country codes by the ITU's numbering zones: 1 and 7 stand alone; the listed two-digit codes;
// every other code has three digits.
int countryCodeLength(const std::string& d)
{
    if (d.empty())
        return 0;
    if (d[0] == '1' || d[0] == '7')
        return 1;
    if (d.size() < 2)
        return static_cast<int>(d.size());
    static const char* const TWO[] = {"20", "27", "30", "31", "32", "33", "34", "36", "39", "40", "41", "43", "44", "45",
                                      "46", "47", "48", "49", "51", "52", "53", "54", "55", "56", "57", "58", "60", "61",
                                      "62", "63", "64", "65", "66", "81", "82", "84", "86", "90", "91", "92", "93", "94",
                                      "95", "98"};
    for (const char* t : TWO)
        if (d.compare(0, 2, t) == 0)
            return 2;
    // A code cut short by the end of the number is capped at the digits there are: "49301234"
    // gives 2, "358401234" gives 3, and "35" gives 2, which leaves nothing for a national form.
    return std::min<int>(3, static_cast<int>(d.size()));
}
}

CKeypadMap::CKeypadMap()
{
    static const char* const LATIN[] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};
    // The Russian keypad: 2 абвг, 3 дежз, 4 ийкл, 5 мноп, 6 рсту, 7 фхцч, 8 шщъы, 9 ьэюя.
    static const char16_t* const CYRILLIC[] = {u"абвг", u"дежз", u"ийкл", u"мноп", u"рсту", u"фхцч", u"шщъы", u"ьэюя"};
    // Both tables hold eight strings for the keys 2 to 9, so index i belongs to digit '2' + i: i =
    // 5 puts "pqrs" and "фхцч" on 7.
    for (int i = 0; i < 8; ++i) {
        AddLetters(static_cast<char>('2' + i), QString::fromLatin1(LATIN[i]));
        AddLetters(static_cast<char>('2' + i), QString::fromUtf16(CYRILLIC[i]));
    }
}

// Letters are stored folded, because Digit is asked with folded letters. The first key a letter
// gets stays, so a file read later cannot move the constructor's letters.
void CKeypadMap::AddLetters(char digit, const QString& letters)
{
    if (digit < '0' || digit > '9')
        return;
    for (QChar c : letters) {
        if (!c.isLetter())
            continue;
        for (QChar f : ContactDirectory_FoldText(QString(c)))
            if (f.isLetter() && !m_map.contains(f.unicode()))
                m_map.insert(f.unicode(), digit);
    }
}

bool CKeypadMap::AddImeFile(const QString& realPath)
{
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QTextStream in(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    in.setCodec("UTF-8"); // Qt 6 reads UTF-8 unless told otherwise
#endif
    in.setAutoDetectUnicode(true);
    QString line;
    int keys = 0;
    while (in.readLineInto(&line)) {
        line = line.trimmed();
        // Key lines: K = "characters"
        if (line.size() < 5 || line[0] < QLatin1Char('0') || line[0] > QLatin1Char('9'))
            continue;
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

// One foreign character empties the whole result, which makes Search skip number matching. "+49
// (30) 12" gives "493012" and "0049 30" gives "4930"; "00" stays as it is, since erasing it would
// leave nothing to look for.
std::string CSuperSearchIndex::NumberKey(const QString& key)
{
    std::string out;
    const QString k = key.trimmed();
    for (int i = 0; i < k.size(); ++i) {
        const QChar c = k[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += static_cast<char>(c.unicode());
        else if (c == QLatin1Char('+') && i == 0)
            continue;
        else if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('.') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            continue;
        else
            return std::string();
    }
    // The international prefix itself is not stored with the numbers.
    if (k.startsWith(QLatin1String("00")) && out.size() > 2)
        out.erase(0, 2);
    return out;
}

// The national form puts a 0 in place of the country code, so a number stored as "0049 30 1234" is
// found by "4930" as well as by "030". A number without digits has no form.
std::vector<std::string> CSuperSearchIndex::NumberForms(const QString& number)
{
    std::vector<std::string> forms;
    std::string digits;
    for (QChar c : number)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += static_cast<char>(c.unicode());
    if (digits.empty())
        return forms;
    const QString t = number.trimmed();
    const bool plus = t.startsWith(QLatin1Char('+'));
    // A leading "00" counts as the international prefix only with more than four digits: "00123"
    // becomes "123", while "0012" is kept whole.
    const bool zeros = !plus && digits.compare(0, 2, "00") == 0 && digits.size() > 4;
    if (plus || zeros) {
        std::string intl = zeros ? digits.substr(2) : digits;
        const int cc = countryCodeLength(intl);
        forms.push_back(intl);
        if (static_cast<int>(intl.size()) > cc)
            forms.push_back("0" + intl.substr(cc));
    } else {
        forms.push_back(digits);
    }
    return forms;
}

// Stable because Term compares the text alone: equal texts keep the order in which Build added
// them, which is entry order. mergeTerms reproduces that order.
void CSuperSearchIndex::sortTerms(std::vector<Term>& terms)
{
    std::stable_sort(terms.begin(), terms.end());
}

void CSuperSearchIndex::Build(const std::vector<SuperSearchEntry>& entries, const CKeypadMap& keypad)
{
    m_ids.clear();
    m_sortKeys.clear();
    m_sortNames.clear();
    m_bKeyed = true;
    m_fullLetters.clear();
    m_wordLetters.clear();
    m_initialLetters.clear();
    m_fullDigits.clear();
    m_wordDigits.clear();
    m_initialDigits.clear();
    m_numbers.clear();
    m_formStart.clear();
    m_digitMask.clear();
    m_pairMask.clear();
    m_ids.reserve(entries.size());
    m_formStart.reserve(entries.size() + 1);
    m_digitMask.reserve(entries.size());
    m_pairMask.reserve(entries.size() * 2);
    for (const SuperSearchEntry& e : entries) {
        const int index = static_cast<int>(m_ids.size());
        m_ids.push_back(e.nId);
        // Null differs from empty here: an empty sort key counts as given, but a single null one
        // makes Update refuse the whole index.
        if (e.strSortKey.isNull())
            m_bKeyed = false;
        m_sortKeys.push_back(e.strSortKey.toStdString());
        m_sortNames.push_back(e.strName.toStdString());
        const QStringList words = foldedWords(e.strName);
        // An entry whose name yields no words gets no terms, yet still takes a position and number
        // data, so it can be found by number.
        if (!words.isEmpty()) {
            std::string fullDigits, initialLetters, initialDigits;
            for (const QString& w : words) {
                const std::string d = digitsOf(w, keypad);
                m_wordLetters.push_back({w.toStdString(), index});
                m_wordDigits.push_back({d, index});
                // The digits run together without the spaces of the letter form, because a key
                // compared with them holds digits only: "John Miller" becomes "5646645537".
                fullDigits += d;
                initialLetters += QString(w[0]).toStdString();
                initialDigits += d[0];
            }
            m_fullLetters.push_back({words.join(QLatin1Char(' ')).toStdString(), index});
            m_fullDigits.push_back({fullDigits, index});
            // With one word the initial is just the start of the name, which the full-name list
            // already covers.
            if (words.size() > 1) {
                m_initialLetters.push_back({initialLetters, index});
                m_initialDigits.push_back({initialDigits, index});
            }
        }
        m_formStart.push_back(static_cast<int>(m_numbers.size()));
        quint16 digits = 0;
        quint64 pairs[2] = {0, 0};
        for (const QString& number : e.listNumbers) {
            for (const std::string& form : NumberForms(number)) {
                for (size_t i = 0; i < form.size(); ++i) {
                    digits |= quint16(1u << (form[i] - '0'));
                    if (i + 1 < form.size()) {
                        // The pair, read as a number from 0 to 99, picks the bit: "30" is bit 30
                        // of the first word, "71" is bit 7 of the second. Pairs are taken inside
                        // one form, so none spans two numbers.
                        const int pair = (form[i] - '0') * 10 + (form[i + 1] - '0');
                        pairs[pair / 64] |= quint64(1) << (pair % 64);
                    }
                }
                m_numbers += form;
                m_numbers += '\n';
            }
        }
        m_digitMask.push_back(digits);
        m_pairMask.push_back(pairs[0]);
        m_pairMask.push_back(pairs[1]);
    }
    // One extra start closes the last entry, so that m_formStart[i + 1] exists for every entry i.
    m_formStart.push_back(static_cast<int>(m_numbers.size()));
    for (auto* terms : {&m_fullLetters, &m_wordLetters, &m_initialLetters, &m_fullDigits, &m_wordDigits, &m_initialDigits})
        sortTerms(*terms);
}

namespace {
// The terms of both indexes in one list, ordered as Build orders them (text, then entry), each
// entry renumbered by its map (-1: dropped).
template <class Term>
void mergeTerms(std::vector<Term>& big, std::vector<Term>& small, const std::vector<int>& bigMap, const std::vector<int>& smallMap)
{
    std::vector<Term> out;
    out.reserve(big.size() + small.size());
    size_t b = 0, s = 0;
    // Run before each comparison, so that big[b] is a term that stays, or b is at the end. The
    // small side needs no such step, because Update gives all its entries a place.
    auto skipDropped = [&]() {
        while (b < big.size() && bigMap[size_t(big[b].nIndex)] < 0)
            ++b;
    };
    skipDropped();
    while (b < big.size() || s < small.size()) {
        bool takeBig = s >= small.size();
        if (!takeBig && b < big.size()) {
            // On equal text the lower new position goes first, as after the stable sort in Build.
            // This relies on both maps rising with the old positions, which the merge in Update
            // ensures.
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

// Finds what really changed, builds those entries as a small index, then merges both in directory
// order while noting each entry's new position. The refusals come before the first write to a
// member, so a false result leaves the index as it was.
bool CSuperSearchIndex::Update(const std::vector<qint64>& ids, std::vector<SuperSearchEntry> changed, const CKeypadMap& keypad)
{
    if (!m_bKeyed)
        return false;
    for (const SuperSearchEntry& e : changed)
        if (e.strSortKey.isNull())
            return false;
    // The ids whose old data is left out of the merge. Replaced and removed entries are treated
    // alike here; a replaced one comes back through the small index.
    QSet<qint64> touched;
    for (qint64 id : ids)
        touched.insert(id);
    for (const SuperSearchEntry& e : changed)
        touched.insert(e.nId);
    // An entry whose name, key and numbers are as indexed (a presence or photo changed) stays.
    auto sameAsIndexed = [this](size_t pos, const SuperSearchEntry& e) {
        if (m_sortKeys[pos] != e.strSortKey.toStdString() || m_sortNames[pos] != e.strName.toStdString())
            return false;
        std::string forms;
        for (const QString& number : e.listNumbers)
            for (const std::string& f : NumberForms(number))
                forms += f + '\n';
        // The forms are strung together just as Build stores them, so one comparison with the
        // entry's slice settles it. The same numbers in another order therefore count as a change.
        return m_numbers.compare(size_t(m_formStart[pos]), size_t(m_formStart[pos + 1] - m_formStart[pos]), forms) == 0;
    };
    QHash<qint64, size_t> position;
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (touched.contains(m_ids[i]))
            position.insert(m_ids[i], i);
    std::vector<SuperSearchEntry> fresh;
    for (SuperSearchEntry& e : changed) {
        const auto it = position.constFind(e.nId);
        if (it != position.constEnd() && sameAsIndexed(it.value(), e)) {
            touched.remove(e.nId);
            continue;
        }
        fresh.push_back(std::move(e));
    }
    if (touched.isEmpty())
        return true;
    // The changed entries as an index of their own, in the directory's order, by Build itself:
    // whatever Build makes of an entry, Update makes the same.
    auto less = [](const std::string& ka, const std::string& na, qint64 ia, const std::string& kb, const std::string& nb, qint64 ib) {
        const int k = ka.compare(kb);
        if (k != 0)
            return k < 0;
        const int n = na.compare(nb);
        return n != 0 ? n < 0 : ia < ib;
    };
    // The merge below needs both sides in the same order, so the new entries are compared by the
    // same UTF-8 bytes as the indexed ones, with the id breaking ties.
    std::sort(fresh.begin(), fresh.end(), [&](const SuperSearchEntry& a, const SuperSearchEntry& b) {
        return less(a.strSortKey.toStdString(), a.strName.toStdString(), a.nId, b.strSortKey.toStdString(), b.strName.toStdString(), b.nId);
    });
    CSuperSearchIndex small;
    small.Build(fresh, keypad);
    // Where each old and each new entry goes.
    std::vector<int> bigMap(m_ids.size(), -1), smallMap(small.m_ids.size(), -1);
    std::vector<qint64> ids2;
    std::vector<std::string> keys2, names2;
    std::string numbers2;
    std::vector<int> formStart2;
    std::vector<quint16> digitMask2;
    std::vector<quint64> pairMask2;
    const size_t total = m_ids.size() - size_t(position.size()) + small.m_ids.size();
    ids2.reserve(total);
    keys2.reserve(total);
    names2.reserve(total);
    formStart2.reserve(total + 1);
    digitMask2.reserve(total);
    pairMask2.reserve(total * 2);
    // Moves the sort strings out of the source, so an entry may be taken only once, after its last
    // comparison. The map entry written here is what later renumbers its terms.
    auto take = [&](CSuperSearchIndex& from, size_t i, std::vector<int>& map) {
        map[i] = int(ids2.size());
        ids2.push_back(from.m_ids[i]);
        keys2.push_back(std::move(from.m_sortKeys[i]));
        names2.push_back(std::move(from.m_sortNames[i]));
        // Offsets are counted anew from the text written so far: with 20 characters in numbers2, a
        // slice that began at 300 now begins at 20.
        formStart2.push_back(int(numbers2.size()));
        numbers2.append(from.m_numbers, size_t(from.m_formStart[i]), size_t(from.m_formStart[i + 1] - from.m_formStart[i]));
        digitMask2.push_back(from.m_digitMask[i]);
        pairMask2.push_back(from.m_pairMask[2 * i]);
        pairMask2.push_back(from.m_pairMask[2 * i + 1]);
    };
    size_t b = 0, n = 0;
    while (b < m_ids.size() || n < small.m_ids.size()) {
        // A dropped entry keeps its -1 in bigMap, by which mergeTerms recognises the terms to
        // leave out.
        if (b < m_ids.size() && touched.contains(m_ids[b])) {
            ++b;
            continue;
        }
        const bool takeBig = n >= small.m_ids.size()
                             || (b < m_ids.size()
                                 && less(m_sortKeys[b], m_sortNames[b], m_ids[b], small.m_sortKeys[n], small.m_sortNames[n], small.m_ids[n]));
        if (takeBig)
            take(*this, b++, bigMap);
        else
            take(small, n++, smallMap);
    }
    formStart2.push_back(int(numbers2.size()));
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
    m_formStart.swap(formStart2);
    m_digitMask.swap(digitMask2);
    m_pairMask.swap(pairMask2);
    return true;
}

void CSuperSearchIndex::markPrefix(const std::vector<Term>& terms, const std::string& key, int nMatch, std::vector<quint8>& best)
{
    // In a sorted list the terms beginning with the key stand together, starting at the first one
    // not below it. For "jo" these may be "john" and "jonas"; the loop ends at "julia".
    auto it = std::lower_bound(terms.begin(), terms.end(), Term{key, 0});
    for (; it != terms.end() && it->text.compare(0, key.size(), key) == 0; ++it) {
        // Several terms can lead to the same entry; the lowest rank, which is the best, stays, and
        // the entry is counted once.
        quint8& b = best[static_cast<size_t>(it->nIndex)];
        if (nMatch < b)
            b = static_cast<quint8>(nMatch);
    }
}

CSuperSearchIndex::Page CSuperSearchIndex::Search(const QString& key, int nStart, int nCount) const
{
    Page page;
    // The key is read like a name: folded, its words joined by one space, other marks dropped.
    const QString letters = foldedWords(key).join(QLatin1Char(' '));
    if (letters.isEmpty() || m_ids.empty())
        return page;
    std::vector<quint8> best(m_ids.size(), SSM_NONE);
    const std::string numberKey = NumberKey(key);
    if (isDigits(letters)) {
        const std::string k = letters.toStdString();
        markPrefix(m_fullDigits, k, SSM_FULL_NAME, best);
        markPrefix(m_wordDigits, k, SSM_WORD, best);
        // A single digit would match initials only where the whole name already starts with it.
        if (k.size() >= 2)
            markPrefix(m_initialDigits, k, SSM_INITIALS, best);
    } else {
        const std::string k = letters.toStdString();
        markPrefix(m_fullLetters, k, SSM_FULL_NAME, best);
        // Words and initials contain no space, so a key of several words can match only the start
        // of the whole name.
        if (!letters.contains(QLatin1Char(' '))) {
            markPrefix(m_wordLetters, k, SSM_WORD, best);
            if (letters.size() >= 2)
                markPrefix(m_initialLetters, k, SSM_INITIALS, best);
        }
    }
    if (!numberKey.empty()) {
        quint16 keyDigits = 0;
        quint64 keyPairs[2] = {0, 0};
        for (size_t i = 0; i < numberKey.size(); ++i) {
            keyDigits |= quint16(1u << (numberKey[i] - '0'));
            if (i + 1 < numberKey.size()) {
                const int pair = (numberKey[i] - '0') * 10 + (numberKey[i + 1] - '0');
                keyPairs[pair / 64] |= quint64(1) << (pair % 64);
            }
        }
        // The masks are exact for one or two digits. A longer key such as "493" needs the pairs 49
        // and 93, which may stand in different places of the entry's numbers, so the text has to
        // decide.
        const bool masksSuffice = numberKey.size() <= 2;
        for (size_t i = 0; i < best.size(); ++i) {
            if (best[i] != SSM_NONE)
                continue; // a name matched already: numbers come after names
            if ((m_digitMask[i] & keyDigits) != keyDigits || (m_pairMask[2 * i] & keyPairs[0]) != keyPairs[0]
                || (m_pairMask[2 * i + 1] & keyPairs[1]) != keyPairs[1])
                continue;
            if (!masksSuffice) {
                // Within one form only: a key never runs across the end of a number.
                const size_t begin = static_cast<size_t>(m_formStart[i]), end = static_cast<size_t>(m_formStart[i + 1]);
                bool found = false;
                for (size_t pos = begin; pos < end && !found;) {
                    const size_t stop = m_numbers.find('\n', pos);
                    found = std::string_view(m_numbers).substr(pos, stop - pos).find(numberKey) != std::string_view::npos;
                    pos = stop + 1;
                }
                if (!found)
                    continue;
            }
            best[i] = SSM_NUMBER;
        }
    }
    int counts[SSM_NONE + 1] = {0, 0, 0, 0, 0};
    for (quint8 b : best)
        ++counts[b];
    page.nTotal = counts[0] + counts[1] + counts[2] + counts[3];
    // A page outside the range comes back without ids but still carries the total.
    if (nStart < 0 || nCount <= 0 || nStart >= page.nTotal)
        return page;
    int skip = nStart;
    int want = nCount;
    // Whole ranks before the page are skipped by their count. With 3 full-name and 4 word matches
    // and nStart 5, skip falls to 2, and the page starts at the third word match.
    for (int m = SSM_FULL_NAME; m < SSM_NONE && want > 0; ++m) {
        if (skip >= counts[m]) {
            skip -= counts[m];
            continue;
        }
        for (size_t i = 0; i < best.size() && want > 0; ++i) {
            if (best[i] != m)
                continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            page.ids.push_back(m_ids[i]);
            page.matches.push_back(m);
            --want;
        }
    }
    return page;
}
