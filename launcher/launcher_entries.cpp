// The launcher's four entries, in the order whose index the settings byte stores.
#include "launcher/launcher.h"

// The number of entries the dialog offers and loops over.
i32 g_menuEntryCount = kLauncherEntryCount;

// Each radioId is 1000 plus the entry's index. The ".exe" names resolve into GMDATA; the html
// page's text after its first dot is "html", so it lies in the launcher folder.
const LauncherEntry g_launcherEntries[kLauncherEntryCount] = {
    {"kestrel1.exe", "ケストレルムーアⅠ　星海の秘宝編",
     "　以前の版のセーブデータも、そのまま使用できます。\r\n"
     "　（ファイル名は k_index.dat と k_save1.dat ～ k_save3.dat です）\r\n\r\n"
     "　詳しくはゲームマニュアルをご覧ください。",
     1000},
    {"kestrel2.exe", "ケストレルムーアⅡ　ドルム洞窟編",
     "　先にKMⅡをプレイする事もできますが、\r\n"
     "　KMⅠをクリアした後でプレイされる事をオススメします。\r\n\r\n"
     "　※KMⅠとKMⅡは同じセーブデータを使用しています。\r\n"
     "　　（部隊データを引き継げます）",
     1001},
    {"kestrel2x.exe", "Kestrelmoor 裏技ツールNew",
     "　裏技（レベルキャップ解放、名前変更）を使ったり、\r\n"
     "　レア武器を入手できます。",
     1002},
    {"SoundTrack/km_sound.html", "Kestrelmoor -Original Sound Track-",
     "　サウンドトラックのhtmlをブラウザ開きます。", 1003},
};
