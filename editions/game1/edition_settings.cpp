#include "engine/edition.h"

const EditionSettings g_edition = {
    "Kestrelmoor1 Lumenhold",
    "Kestrelmoor Lumenhold",
    "1.4",
    {"DATA2.QZ7", "DATA4.QZ7", nullptr},
    "ゲームを起動できません！\n\n購入している「Kestrelmoor Lumenhold」があるフォルダ内の、\n"
    "GMDATA というフォルダの中に、この実行ファイルを移動（コピー）してから、実行してください。",
    "data.qz7",
    "KESTREL MOOR -OPTION-",
    "",  // the message dialog's resource has no title: it takes the caption when it opens
    "Kestrelmoor Lumenhold",
    "KESTREL MOOR  - DATA SELECT -",
};
