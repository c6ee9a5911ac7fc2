#pragma once

#include <string>

// The program's own folder with its trailing separator; every data, save and option path starts with it.
extern std::string g_programFolder;

// The path of a file beside the program; files with the extension "mid" (the text after the first
// '.', compared case-sensitively) go into the subfolder "bgm".
std::string MakeDataPath(const std::string& fileName);
