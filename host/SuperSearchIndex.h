#pragma once
// The search service's in-memory index of the directory's names and numbers, and the keypad
// letters. Pure logic: built from records in name order, asked for one page of matches.
//
// What a key matches:
//   letters  - the start of the whole name or of a name word, case and accents ignored;
//              two or more letters also the initials ("jm" finds "John Miller");
//   digits   - the same by the keypad ("527" finds "Jason" and "Lars"; "56" finds "John Miller"),
//              and a number by digits anywhere in it; spaces, dashes and brackets of the key and
//              the numbers are ignored, and so is a leading "+" or "00" with its country code.
// Order: whole-name start, word start, initials, number; within each, by name (record order).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>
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
    // The digit of a folded letter, or 0 when it has none.
    char Digit(QChar folded) const { return m_map.value(folded.unicode(), 0); }

private:
    QHash<ushort, char> m_map;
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
        std::vector<qint64> ids;       // the page's contacts, in order
        std::vector<int> matches;      // SUPER_SEARCH_MATCH of each
    };

    // Entries in display (name) order.
    void Build(const std::vector<SuperSearchEntry>& entries, const CKeypadMap& keypad);
    int Size() const { return static_cast<int>(m_ids.size()); }
    // Replaces the entries of these ids by `changed` (in any order; an id not in it is removed)
    // and adds the new ones: the index is then what Build of the whole directory would give.
    // False (nothing changed) when the index was built without sort keys: build it anew.
    bool Update(const std::vector<qint64>& ids, std::vector<SuperSearchEntry> changed, const CKeypadMap& keypad);
    // All matches are counted; ids of [nStart, nStart + nCount) are returned. An empty key matches nothing.
    Page Search(const QString& key, int nStart, int nCount) const;

    // A key as the number matching reads it: the digits, or empty when the key holds anything but
    // digits, spaces, dashes, dots, brackets and a leading "+".
    static std::string NumberKey(const QString& key);
    // The digit forms a number is matched in: its digits, and for an international number also
    // its national form ("+49 30 1234" -> "49301234" and "0301234").
    static std::vector<std::string> NumberForms(const QString& number);

private:
    struct Term {
        std::string text;
        int nIndex;
        bool operator<(const Term& o) const { return text < o.text; }
    };
    static void sortTerms(std::vector<Term>& terms);
    static void markPrefix(const std::vector<Term>& terms, const std::string& key, int nMatch, std::vector<quint8>& best);

    std::vector<qint64> m_ids;
    // The order of each entry (UTF-8, compared as SQLite compares them), for Update.
    std::vector<std::string> m_sortKeys, m_sortNames;
    bool m_bKeyed = false;
    std::vector<Term> m_fullLetters, m_wordLetters, m_initialLetters;
    std::vector<Term> m_fullDigits, m_wordDigits, m_initialDigits;
    // Number forms, each ended by '\n', the forms of entry i in [m_formStart[i], m_formStart[i + 1]).
    std::string m_numbers;
    std::vector<int> m_formStart;
    // Which digits and which pairs of neighbouring digits the entry's numbers hold: a key of one or
    // two digits is answered by them alone, a longer one only looked for where all its pairs are.
    std::vector<quint16> m_digitMask;
    std::vector<quint64> m_pairMask; // two words an entry: pairs 0-63 and 64-99
};
