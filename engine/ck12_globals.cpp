/*
 * Defines the program-wide CK12 objects for scene, help, message box, cursor, effect, font and
 * sprite data.
 */
#include "engine/ck12.h"

CK12 g_sceneImage;
CK12 g_helpImage;
CK12 g_mboxTImage;
CK12 g_mboxImage;
CK12 g_cursImage;
CK12 g_effectImage;
CK12 g_fnumFont;
CK12 g_fkanaFont;
CK12 g_falfFont;
CK12 g_falf2Font;
CK12 g_spareFont;
CK12 g_spriteSets[kSpriteSetCount];
CK12 g_tileSheet;
