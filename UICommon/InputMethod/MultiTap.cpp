#include "UICommon/InputMethod/MultiTap.h"

#include "UICommon/InputMethod/InputMethod.h"

MultiTap::Press MultiTap::press(int key, const qKeySequence& keys)
{
    Press result;
    m_bSettledByPress = false;
    if (m_nKeyPressCount != 0 && key == m_nLastKey) {
        ++m_nKeyPressCount;
    } else {
        result.commit = settle(); // the pending character of another key, if any
        m_bSettledByPress = !result.commit.empty();
        m_nLastKey = key;
        m_nKeyPressCount = 1;
    }

    if (keys.length() == 0)
        return result;
    if (keys.length() == 1) {
        result.text = keys.GetKeyResult(1);
        result.needsRoom = true;
        m_nKeyPressCount = 0;
        return result;
    }
    // A further press of the pending key replaces a character that was admitted when it was
    // shown: it needs no new room, even if the limit was lowered meanwhile.
    result.needsRoom = m_strPreedit.empty();
    m_strPreedit = keys.GetKeyResult(m_nKeyPressCount);
    result.text = m_strPreedit;
    result.pending = true;
    return result;
}

void MultiTap::refuse()
{
    m_bSettledByPress = false;
    m_strPreedit.clear();
    m_nKeyPressCount = 0;
}

chReferenceStringT<char> MultiTap::settle()
{
    m_bSettledByPress = false;
    if (m_strPreedit.empty())
        return chReferenceStringT<char>();
    chReferenceStringT<char> text = m_strPreedit;
    m_strPreedit.clear();
    m_nKeyPressCount = 0;
    return text;
}

bool MultiTap::drop()
{
    m_bSettledByPress = false;
    if (m_strPreedit.empty())
        return false;
    m_strPreedit.clear();
    m_nKeyPressCount = 0;
    return true;
}

void MultiTap::reset()
{
    m_bSettledByPress = false;
    m_strPreedit.clear();
    m_nKeyPressCount = 0;
}
