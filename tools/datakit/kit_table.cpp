/*
 * Lists the archives to write and the entries that go in them. main gathers each archive's files
 * by matching an entry's archive field against the archive's file name, keeping table order, so
 * the two archives with no lines here get no files from this table.
 */
#include "tools/datakit/kit_table.h"

#include "tools/datakit/cursor_pictures.h"
#include "tools/datakit/font_sheets.h"
#include "tools/datakit/version_texts.h"

const std::vector<KitArchive> kKitArchives = {
    {"data.qz7", "Data"},
    {"data2.qz7", "Data2"},
    {"data3.qz7", "Data3"},
    {"DATA4.QZ7", "Data4"},
};

const std::vector<KitEntry> kKitEntries = {
    // data2.qz7: dungeon tiles and sprites, data version.
    {"data2.qz7", "Data2\\ver.txt", false, MakeVersionText},
    // data3.qz7: scene pictures, fonts, data version.
    {"data3.qz7", "Data3\\ver.txt", false, MakeVersionText},
    {"data3.qz7", "Data3\\mati_falf.k12", true, MakeLatinFont},
    {"data3.qz7", "Data3\\sel_file_fnum.k12", true, MakeDigitsFont},
    {"data3.qz7", "Data3\\sel_file_fkana.k12", true, MakeKanaFont},
    {"data3.qz7", "Data3\\title_curs.k12", true, MakeTitleCursor},
    {"data3.qz7", "Data3\\DG_fkana.k12", true, MakeDungeonKanaFont},
};
