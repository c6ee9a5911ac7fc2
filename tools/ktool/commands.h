// ktool's commands, one group per file; main dispatches by the first argument.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/types.h"

using Args = std::vector<std::string>;  // the arguments after the command's words

struct Command {
  const char* words;  // "ls", "lzss pack", ...
  const char* usage;  // the arguments it takes
  int argumentCount;  // -1: options, checked by the command
  int (*run)(const Args& args);
};

// A failure with a message for standard error; the command exits with status 1.
struct ToolError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Arguments the command cannot take: the message and the usage, exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Archives: ls, cat.
int ListArchive(const Args& args);
int CatArchiveFile(const Args& args);
// Pictures: k12, png.
int DescribeK12(const Args& args);
int FrameToPng(const Args& args);
// LZSS: pack, unpack.
int LzssPack(const Args& args);
int LzssUnpack(const Args& args);

// Floors: the generated map of a floor or arena.
int GenerateFloorMap(const Args& args);

// Simulation: floors played tick by tick without input.
int SimulateFloors(const Args& args);
// The dungeon screen: one frame of a played floor, drawn with the data's pictures, as PNG.
int RenderDungeonFrame(const Args& args);
// A 640 x 480 screen and back buffer in memory for the game's drawing (the tool has no window).
void AttachToolScreen();
// The screen through the current palette as a PNG file.
void WriteScreenPng(const std::string& path);
// The ending: one frame of the staff roll with its top at y, as PNG.
int RenderEndingFrame(const Args& args);

// The value of a numeric option in low..high; a usage error otherwise.
long ParseNumber(const std::string& option, const std::string& text, long low, long high);

// Save files: save check, save dump, save new.
int CheckSave(const Args& args);
int DumpSave(const Args& args);
int NewSave(const Args& args);

// A whole file ("-" for standard input) of at most limit bytes (a larger one is a ToolError, found
// without reading more than limit + 1 bytes; so is a FIFO or a device), and writing to standard
// output.
std::vector<u8> ReadInput(const std::string& path, u64 limit);
void WriteOutput(const std::vector<u8>& bytes);
// Text between the command line (UTF-8) and the game (code page 932).
std::string ToGameText(const std::string& utf8);
std::string ToUtf8(const std::string& cp932);
