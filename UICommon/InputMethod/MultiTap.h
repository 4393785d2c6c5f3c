#pragma once
// The multi-tap decision of one edit widget: what a key press shows or commits, and what a time-out
// or another key settles. No timer and no widget: the engine (imeItem) runs the multi-tap timer,
// asks the widget for room and sends the texts, in the order given here.
#include "baseui_export.h"
#include "ETLString.h"

class qKeySequence;

class BASEUI_TEST_EXPORT MultiTap
{
public:
    // What one press of a key of the current key map asks of the engine.
    struct Press {
        // The pending character of the run this press ended: committed first, without a length
        // check (it was admitted when it was shown).
        chReferenceStringT<char> commit;
        // Then this character; empty for a key without characters (nothing pending afterwards).
        chReferenceStringT<char> text;
        // text is the new pending character (shown as pre-edit, the timer restarts); otherwise it
        // is committed at once and nothing is pending.
        bool pending = false;
        // text takes a new place in the widget: it goes out only if the widget has room. A pending
        // character that finds none is given back with refuse().
        bool needsRoom = false;
    };

    Press press(int key, const qKeySequence& keys);
    // The widget had no room for the pending character of the last press: nothing is pending
    // and the next press of the key starts a new run.
    void refuse();
    // Time-out, another key, switching the IME: the pending character to commit, or empty when
    // none is pending (then nothing changes).
    chReferenceStringT<char> settle();
    // Back key: the pending character is dropped; false when none was pending.
    bool drop();
    // Focus loss: nothing pending and no run, whatever there was.
    void reset();

    bool isPending() const { return !m_strPreedit.empty(); }
    const chReferenceStringT<char>& preedit() const { return m_strPreedit; }
    // Presses of the key of the current run; 0 = no run.
    int pressCount() const { return m_nKeyPressCount; }
    int lastKey() const { return m_nLastKey; }
    // The last press committed the pending character of another key; until anything else
    // happens, the widget may not have received it yet.
    bool settledByPress() const { return m_bSettledByPress; }

private:
    bool m_bSettledByPress = false;
    int m_nLastKey = 0;
    int m_nKeyPressCount = 0;
    chReferenceStringT<char> m_strPreedit;
};
