/*
 * Defines the shared do-nothing hook, which always answers zero.
 */
#include "engine/return_zero.h"

int ReturnZero() { return 0; }
