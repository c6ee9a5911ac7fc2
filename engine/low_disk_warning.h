#pragma once

#include <string>

// When fewer than 10 MB are free where the program lies, warns (exclamation, OK) under the caption
// that saving may fail; the program goes on either way.
void WarnWhenDiskIsLow(const std::string& captionCp932);
