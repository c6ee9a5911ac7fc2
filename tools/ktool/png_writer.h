// A minimal PNG encoder: 8-bit RGBA, one IDAT chunk.
#pragma once

#include <string>
#include <vector>

#include "engine/types.h"

// rgba holds width x height x 4 bytes, rows top to bottom. False when the file was not written.
bool WritePng(const std::string& path, int width, int height, const std::vector<u8>& rgba);
