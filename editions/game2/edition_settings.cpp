/*
 * Chooses one of two EditionSettings by TOOLS_EDITION. The tools and game builds share archives,
 * data file and window titles, and differ only in the first three strings and the startup message.
 */
#include "engine/edition.h"

#if TOOLS_EDITION
const EditionSettings g_edition = {
    "Kestrelmoor 裏技ツールNew",
    "Kestrelmoor裏技ツールNew",
    "1.4U",
    {"DATA4.QZ7", nullptr, nullptr},
    "ツールを起動できません！\n\n購入している「Kestrelmoor Lumenhold」があるフォルダ内の、\n"
    "GMDATA というフォルダの中に、この裏技ツールを移動（コピー）してから、実行してください。",
    "data3.qz7",
    "KESTREL MOORⅡ -OPTION-",
    "KESTREL MOORⅡ",
    nullptr,
    "KESTREL MOORⅡ  - DATA SELECT -",
};
#else
const EditionSettings g_edition = {
    "Kestrelmoor2 Lumenhold",
    "Kestrelmoor Lumenhold",
    "1.4",
    {"DATA4.QZ7", nullptr, nullptr},
    "ゲームを起動できません！\n\n購入している「Kestrelmoor Lumenhold」があるフォルダ内の、\n"
    "GMDATA というフォルダの中に、この実行ファイルを移動（コピー）してから、実行してください。",
    "data3.qz7",
    "KESTREL MOORⅡ -OPTION-",
    "KESTREL MOORⅡ",
    nullptr,
    "KESTREL MOORⅡ  - DATA SELECT -",
};
#endif
