/*
 * Stores what a derived printout draws with; a null title becomes empty.
 */
#include "platform/owl/TPrintout.h"

TPrintout::TPrintout(const char* title) : Title(title ? title : "") {}

void TPrintout::SetPrintParams(TDC* dc, TSize pageSize) {
    DC = dc;
    PageSize = pageSize;
}

bool TPrintout::HasPage(int page) {
    return page == 1;
}
