#pragma once
// The phone's search service: finds contacts of the directory for a search key, one page a call.
// SuperSearch_SearchUnion returns at once; the query runs on the service's worker thread (with a
// database connection of its own) and the answer, a CSuperSearchCBData (action type 7), reaches
// the callback on the GUI thread. A query overtaken by a newer one of the same callback may be
// skipped without an answer. While the directory is known unchanged and the worker is idle, the
// query is answered from memory on the calling thread instead, still through the callback later.
#include "TaskAction.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

enum _PRESENCE_TYPE {
    _PRESENCE_TYPE_ONLINE = 0,
    _PRESENCE_TYPE_CHATTY = 1,
    _PRESENCE_TYPE_AWAY = 2,
    _PRESENCE_TYPE_EXTENDED_AWAY = 3,
    _PRESENCE_TYPE_BUSY = 4,
    _PRESENCE_TYPE_OFFLINE = 5,
    _PRESENCE_TYPE_UNKNOWN = 6, // no presence known: no icon
};

// A run of characters, in UTF-16 positions of the text it belongs to.
struct SuperSearchSpan {
    int nStart = 0;
    int nLength = 0;
};

struct SuperSearchNumber {
    std::string strNum;     // as stored
    std::string strNumName; // "Office", "Mobile" or "Other"
};

struct SuperSearchItemData {
    std::string strName;    // UTF-8; a contact without a name shows its number
    std::string strNum;     // the number: the one that matched, else the first the contact has
    std::string strNumName; // which of the contact's numbers: "Office", "Mobile" or "Other"
    std::string strPic;     // device path of the photo, or empty
    _PRESENCE_TYPE ePresence = _PRESENCE_TYPE_UNKNOWN;
    long long nContactId = -1;
    std::vector<SuperSearchNumber> vecNumbers; // all the contact's numbers; strNum is one of them
    std::vector<SuperSearchSpan> vecNameMatch; // what the key matched in strName
    std::vector<SuperSearchSpan> vecNumMatch;  // and in strNum
};

struct SuperSearchListData {
    std::list<SuperSearchItemData> listItems;
    std::string strKey;
    int nStart = 0;
    int nCount = 0;
    int nTotal = 0;
    // The service could not read the directory (damaged, locked, unreadable): not "no contacts".
    bool bFailed = false;
};

namespace NS_SS {
class CSuperSearchCBData : public NS_TA::CTaskAction
{
public:
    explicit CSuperSearchCBData(const SuperSearchListData& data = SuperSearchListData())
        : NS_TA::CTaskAction(NS_TA::TA_REQUEST_SUPER_SEARCH), m_data(data)
    {
    }
    explicit CSuperSearchCBData(SuperSearchListData&& data)
        : NS_TA::CTaskAction(NS_TA::TA_REQUEST_SUPER_SEARCH), m_data(std::move(data))
    {
    }
    const std::string& GetKey() const { return m_data.strKey; }
    const SuperSearchListData& GetResultList() const { return m_data; }
    SuperSearchListData& ResultList() { return m_data; }

private:
    SuperSearchListData m_data;
};
}

// Starts a search of `key` (UTF-8): results nStart .. nStart + nCount - 1 and the total.
// False (and no answer) for a null callback, a negative start or count, or no application.
bool SuperSearch_SearchUnion(const std::string& key, int nStart, int nCount, NS_TA::CTaskActionCallbackBase* callback);

// Replaces the service (tests, phone-sim's gallery); an empty function brings back the directory's.
using SuperSearchHandler =
    std::function<bool(const std::string& key, int nStart, int nCount, NS_TA::CTaskActionCallbackBase* callback)>;
void SuperSearch_SetHandler(SuperSearchHandler handler);

// Builds the index in the background now (at start), so that the first key is answered as fast as
// any later one. Nothing is answered.
void SuperSearch_Prepare();

// A call the phone made (the dialing screen's call log): contacts called recently and often come
// first among equal matches, unless the setting "Search/OrderByUse" is 0. The newest last.
void SuperSearch_NoteCall(const std::string& number);
void SuperSearch_ClearCalls();

// The region numbers are read by (setting "Search/Region", an ISO 3166 code; "DE" when not set).
std::string SuperSearch_Region();

// How many queries were answered on the calling thread from the kept index, without the worker
// (the directory known unchanged and quiet); for tests and benchmarks.
int SuperSearch_AnsweredHere();

// Waits (up to nTimeoutMs) until the worker has no query left; true when it is idle.
bool SuperSearch_WaitIdle(int nTimeoutMs = 5000);
