/*
 * Works out page counts and page starts by integer arithmetic alone, keeping no state and
 * answering unusable input with 0 or -1.
 */
#include "ListPaging.h"

namespace ListPaging {
int PageCount(int nTotal, int nPerPage)
{
    if (nPerPage < 1 || nTotal < 1)
        return 0;
    // Written this way so a huge total cannot overflow nTotal + nPerPage - 1.
    return nTotal / nPerPage + (nTotal % nPerPage != 0 ? 1 : 0);
}

int PageOfIndex(int nFirstDataIndex, int nPerPage)
{
    if (nPerPage < 1 || nFirstDataIndex < 0)
        return 0;
    return nFirstDataIndex / nPerPage;
}

int NextPageStart(int nStart, int nTotal, int nPerPage)
{
    if (nPerPage < 1)
        return -1;
    if (nStart < 0)
        nStart = 0;
    // Subtracting keeps a huge nStart from overflowing. With 20 rows at 7 a page, 7 leads to 14,
    // but 14 >= 13 gives -1.
    if (nStart >= nTotal - nPerPage)
        return -1;
    return nStart + nPerPage;
}

int PrePageStart(int nStart, int nPerPage)
{
    if (nPerPage < 1 || nStart <= 0)
        return -1;
    return nStart > nPerPage ? nStart - nPerPage : 0;
}

int LastPageStart(int nTotal, int nPerPage)
{
    if (nPerPage < 1 || nTotal < 1)
        return 0;
    // 20 rows at 7 give 19 / 7 * 7 = 14; without the - 1, 21 rows would start an empty page at 21.
    return (nTotal - 1) / nPerPage * nPerPage;
}
}
