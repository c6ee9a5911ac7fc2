// The edition settings the engine tests run with.
#include "engine/edition.h"

const EditionSettings g_edition = {
    "Test window", "Test caption", "9.9T", {"DATA4.QZ7", nullptr, nullptr}, "refused", "data3.qz7",
    "Test option", "Test message", nullptr, "Test data select",
};
