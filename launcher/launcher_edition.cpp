// The launcher's texts. It requires no data files and shows no game dialogs.
#include "engine/edition.h"

const EditionSettings g_edition = {
    "Kestrelmoor Lumenhold - Menu",  // the dialog's title
    "KestrelmoorⅠ＆ⅡGildane",        // the caption of the launcher's message boxes
    "",
    {nullptr, nullptr, nullptr},
    "",
    "",
    "",
    "",
    nullptr,
    "",
};
