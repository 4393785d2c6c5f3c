#pragma once
// The search service's in-memory index of the directory's names and numbers, and the keypad
// letters. Pure logic: built from records in name order, asked for one page of matches.
//
// What a key matches:
//   letters  - the start of the whole name or of a name word, case and accents ignored;
//              two or more letters also the initials ("jm" finds "John Miller");
//   digits   - the same by the keypad ("527" finds "Jason" and "Lars"; "56" finds "John Miller"),
//              letters of scripts the keypad has no keys for by their Latin transliteration, and
//              a number by digits anywhere in it; spaces, dashes and brackets are ignored;
//   numbers  - in every form: as stored, national with the trunk prefix, international with "+"
//              or the international prefix ("00"), read by the phone's region (libphonenumber);
//   * # +    - a key holding "*" or "#" is a service code: it matches numbers holding it as typed.
// Order: whole-name start, word start, initials, number; within each, by use when the caller gives
// a use order, then by name (record order).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

// Letter to keypad digit: 2 = abc ... 9 = wxyz, the Russian keypad letters, and whatever an IME
// file adds (its keys 2 to 9 and 0).
class CKeypadMap
{
public:
    CKeypadMap(); // the Latin and Russian letters
    // Adds the letters of an IME text file (UTF-16 with byte-order mark or UTF-8); letters already
    // known keep their key. False when the file cannot be read or holds no key line.
    bool AddImeFile(const QString& realPath);
    void AddLetters(char digit, const QString& letters);
    // The digit of a folded letter on the keypad, or 0 when it has none.
    char Digit(QChar folded) const { return m_map.value(folded.unicode(), 0); }
    // The digits a folded letter is typed with: its own key, else the keys of its Latin
    // transliteration ("ν" -> "6", "张" -> "94264"); empty when it has none.
    std::string Digits(QChar folded) const;

private:
    struct Latin;
    QHash<ushort, char> m_map;
    // One thread uses a map: the transliterations found so far, and ICU's transliterator.
    mutable QHash<ushort, std::string> m_transliterated;
    mutable std::shared_ptr<Latin> m_pLatin;
};

class INumberPlan;

// The forms a number is matched in, by the phone's region (an ISO 3166 code such as "DE").
class CNumberForms
{
public:
    explicit CNumberForms(const std::string& region = DefaultRegion());
    // By the plans given rather than the number module's (null: numbers as written).
    CNumberForms(const std::string& region, const INumberPlan* plans);
    static std::string DefaultRegion() { return "DE"; }
    const std::string& Region() const { return m_strRegion; }

    struct Forms {
        std::string dial;          // as stored: digits, "*", "#" and "+" ("030 98-76" -> "0309876")
        std::string national;      // national, with the trunk prefix ("+49 30 9876" -> "0309876")
        std::string international; // E.164 ("030 9876" -> "+49309876")
    };
    // A stored number; a service code (with "*" or "#") has its dial form only.
    Forms Number(const QString& number) const;
    // A key read as a number: its dial form, and the international one when it begins with "+"
    // or the international prefix. Empty forms when the key holds anything but digits, "*",
    // "#", "+" and separators (spaces, dashes, dots, slashes, brackets).
    Forms Key(const QString& key) const;
    // Whether a number's forms hold the key: the key's dial form anywhere in the dial or national
    // form, its international form at the start of the international one.
    static bool Holds(const Forms& number, const Forms& key);
    // The characters of `number` (UTF-16 positions, start and length) that the key matched.
    std::vector<std::pair<int, int>> Spans(const QString& number, const Forms& key) const;

private:
    Forms readKey(const QString& key) const;
    // The common forms from the numbering plan's data (country codes, trunk and international
    // prefixes); false leaves the number to the full parser.
    bool quickForms(const std::string& digits, bool bPlus, Forms& f) const;

    // The numbering plans, and the region's figures from them, taken when a number is first read:
    // making a CNumberForms loads nothing.
    const INumberPlan* plans() const;
    void readRegion() const;

    std::string m_strRegion;
    mutable const INumberPlan* m_pPlans = nullptr;
    mutable bool m_bPlansRead = false;
    mutable std::string m_strTrunk; // national (trunk) prefix of the region, "0" for DE
    mutable std::string m_strIdd;   // international prefix of the region, "00" for DE
    mutable int m_nCountryCode = 0;
    // By country code: -1 unknown yet, 0 not a code, 1 a code; and its trunk prefix. The
    // numbering plan's data is looked up by region name, once per code.
    mutable std::vector<signed char> m_vecCodeKnown;
    mutable std::vector<std::string> m_vecCodeTrunk;
    // The last key read (the index and the page read both ask for it on every key; one thread
    // uses a CNumberForms at a time).
    mutable QString m_strLastKey;
    mutable Forms m_lastKey;
    mutable bool m_bLastKey = false;
};

struct SuperSearchEntry {
    qint64 nId = -1;
    QString strName;
    QStringList listNumbers;
    // The directory's sort key (its order is sort key, name, id); given to Build, it lets Update
    // place changed entries where a new Build would.
    QString strSortKey;
};

enum SUPER_SEARCH_MATCH {
    SSM_FULL_NAME = 0,
    SSM_WORD = 1,
    SSM_INITIALS = 2,
    SSM_NUMBER = 3,
    SSM_NONE = 4,
};

class CSuperSearchIndex
{
public:
    struct Page {
        int nTotal = 0;
        std::vector<qint64> ids;  // the page's contacts, in order
        std::vector<int> matches; // SUPER_SEARCH_MATCH of each
    };

    // Entries in display (name) order.
    void Build(const std::vector<SuperSearchEntry>& entries, const CKeypadMap& keypad,
               const CNumberForms& forms = CNumberForms());
    int Size() const { return static_cast<int>(m_ids.size()); }
    // The number forms it reads by (its last key read is kept: asked again, it is not parsed again).
    const CNumberForms& Forms() const { return m_forms; }
    // Moves on with every Build and Update: what is derived from the index is known to be stale.
    quint64 Generation() const { return m_nGeneration; }
    // Replaces the entries of these ids by `changed` (in any order; an id not in it is removed)
    // and adds the new ones: the index is then what Build of the whole directory would give.
    // False (nothing changed) when the index was built without sort keys: build it anew.
    bool Update(const std::vector<qint64>& ids, std::vector<SuperSearchEntry> changed, const CKeypadMap& keypad);
    // All matches are counted; ids of [nStart, nStart + nCount) are returned. An empty key matches
    // nothing. `rank` (by contact id, higher first) orders the matches of one kind; empty: by name.
    // The matches of the last key are kept: the same key again (a page turn) is not searched anew,
    // and a key that extends it (one more digit typed) looks only among them. One thread uses an
    // index at a time.
    Page Search(const QString& key, int nStart, int nCount,
                const QHash<qint64, int>& rank = QHash<qint64, int>()) const;

    // The contact that holds a number (its international form, else as stored); -1 when none does.
    qint64 IdOfNumber(const QString& number) const;

    // Whether the key is read as letters or digits of a name at all (a service code, "+..." is not).
    static bool IsNameKey(const QString& key);
    // The characters of `name` (UTF-16 positions, start and length) that the key matched in the
    // way `nMatch` (SUPER_SEARCH_MATCH) says.
    static std::vector<std::pair<int, int>> NameSpans(const QString& name, const QString& key, int nMatch,
                                                      const CKeypadMap& keypad);

private:
    struct Term {
        std::string text;
        int nIndex;
        bool operator<(const Term& o) const { return text < o.text; }
    };
    static void sortTerms(std::vector<Term>& terms);
    // Marks the entries of the terms starting with `key` in `best`; those marked first are added
    // to `newly` when given.
    static int markPrefix(const std::vector<Term>& terms, const std::string& key, int nMatch, std::vector<quint8>& best,
                          std::vector<int>* newly = nullptr);
    // The entries whose numbers hold each pair of neighbouring digits (in record order), made
    // from the pair masks after a Build or an Update: a key of two or more digits looks only at
    // the entries of its rarest pair and at those its name matches.
    void ensurePostings() const;
    bool formsHold(size_t nEntry, const std::string& key, bool bInternational) const;

    // A key as the index reads it.
    struct KeyForms {
        QString key;
        std::string letters;    // folded name key; empty when the key is not read as a name
        bool bDigits = false;   // the name key is keypad digits
        std::string dial, intl; // the key read as a number (CNumberForms::Key)
        bool any() const { return !letters.empty() || !dial.empty() || intl.size() > 1; }
    };
    KeyForms readKey(const QString& key) const;
    // Whether every match of `k` is a match of the last key (k extends it in each of its forms).
    bool extendsLast(const KeyForms& k) const;
    void match(const KeyForms& k) const;
    void clearLast() const;
    void clearLazy() const;

    // The last key's matches, by kind, in record order; its forms.
    quint64 m_nGeneration = 0;
    mutable KeyForms m_last;
    mutable bool m_bLast = false;
    mutable std::vector<int> m_matched[SSM_NONE];
    mutable std::vector<int> m_all; // all of them, in record order
    mutable std::vector<int> m_candidates;
    // The best kind of each entry while a key is matched; SSM_NONE otherwise.
    mutable std::vector<quint8> m_best;

    CNumberForms m_forms;
    std::vector<qint64> m_ids;
    // The order of each entry (UTF-8, compared as SQLite compares them), for Update.
    std::vector<std::string> m_sortKeys, m_sortNames;
    bool m_bKeyed = false;
    QHash<qint64, int> m_indexOf;
    std::unordered_map<std::string, qint64> m_idByNumber;
    // The keys of m_idByNumber each entry has, each ended by '\n', entry i's in
    // [m_keyStart[i], m_keyStart[i + 1]), for Update.
    std::string m_numberKeys;
    std::vector<int> m_keyStart;
    std::vector<Term> m_fullLetters, m_wordLetters, m_initialLetters;
    std::vector<Term> m_fullDigits, m_wordDigits, m_initialDigits;
    // Number forms, each ended by '\n', the forms of entry i in [m_formStart[i], m_formStart[i + 1]);
    // the international ones apart, so that a key of digits never matches a country code.
    std::string m_numbers, m_intl;
    std::vector<int> m_formStart, m_intlStart;
    // Which digits (and "*", "#", "+") and which pairs of neighbouring digits the entry's numbers hold: a key of one or
    // two digits is answered by them alone, a longer one only looked for where all its pairs are.
    std::vector<quint16> m_digitMask;
    std::vector<quint64> m_pairMask; // two words an entry: pairs 0-63 and 64-99
    // Pair p's entries are m_pairPost[m_pairPostStart[p] .. m_pairPostStart[p + 1]).
    mutable bool m_bPostings = false;
    mutable std::vector<int> m_pairPostStart, m_pairPost;
    mutable std::vector<int> m_named;         // the entries a key's name matched, while it is matched
    mutable std::vector<quint64> m_visitBits; // the entries to visit, a bit each; clear between keys
    // Entries whose numbers hold each character (digits, "*", "#", "+"), made with the postings.
    mutable std::vector<int> m_charCount;
    // A key of one digit: its number matches are not listed (most of the directory) but counted,
    // and taken in record order when a page reaches them: the entries holding the digit whose
    // name did not match (those are set in m_namedBits). m_nLazyBit is the digit's mask bit, 0
    // when the number matches are listed in m_matched.
    mutable quint16 m_nLazyBit = 0;
    mutable int m_nLazyNumbers = 0;
    mutable std::vector<quint64> m_namedBits;
    bool lazyNumber(size_t i) const
    {
        return (m_digitMask[i] & m_nLazyBit) && !(m_namedBits[i >> 6] & (quint64(1) << (i & 63)));
    }
};
