/*
 * Supplies the version text as the three bytes '4', space, '0'.
 */
#include "tools/datakit/version_texts.h"

std::vector<u8> MakeVersionText() { return {'4', ' ', '0'}; }
