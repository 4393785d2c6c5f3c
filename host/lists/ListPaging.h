#pragma once
// Page arithmetic of the paged lists, kept apart from the widgets so it can be checked alone.
// Pages are counted from 0; a page of n rows starts at a multiple of n unless a caller asked for
// another start.

namespace ListPaging {
// Pages needed for nTotal rows at nPerPage a page: (nTotal + nPerPage - 1) / nPerPage;
// 0 when nPerPage is below 1 or there are no rows.
int PageCount(int nTotal, int nPerPage);
// Page that shows data index nFirstDataIndex (the first row of the page); 0 for a negative index.
int PageOfIndex(int nFirstDataIndex, int nPerPage);
// Start of the page after the one starting at nStart, or -1 past the last page.
int NextPageStart(int nStart, int nTotal, int nPerPage);
// Start of the page before the one starting at nStart, or -1 before the first page.
int PrePageStart(int nStart, int nPerPage);
// Start of the last page (0 for an empty list).
int LastPageStart(int nTotal, int nPerPage);
}
