// The edition settings that the engine's message boxes read, for the engine's tests.
#include "engine/edition.h"

const EditionSettings g_edition = {
    "engine tests", "engine tests", "0.0", {nullptr, nullptr, nullptr}, "",
};
