// The save file: a 32-byte header, then the raw image packed and scrambled. A file is exactly
// 32 + stored length bytes; no file may be larger than kSaveFileLimit.
#pragma once

#include <cstddef>

#include "engine/byte_buffer.h"
#include "engine/types.h"
#include "game/state/save_image.h"

struct SaveFileHeader {
  char magic[4];       // +0  "1Km" and a NUL
  u32 rawSize;         // +4  kSaveImageSize
  u32 rawCheck;        // +8  check value of the raw image
  u32 bodyCheck;       // +12 check value of the stored body, after packing and scrambling
  u32 bodyLength;      // +16 length of the stored body
  u8 seed;             // +20 scramble seed
  u8 reserved21[11];   // +21
};

static_assert(sizeof(SaveFileHeader) == 32);
static_assert(offsetof(SaveFileHeader, magic) == 0);
static_assert(offsetof(SaveFileHeader, rawSize) == 4);
static_assert(offsetof(SaveFileHeader, rawCheck) == 8);
static_assert(offsetof(SaveFileHeader, bodyCheck) == 12);
static_assert(offsetof(SaveFileHeader, bodyLength) == 16);
static_assert(offsetof(SaveFileHeader, seed) == 20);
static_assert(offsetof(SaveFileHeader, reserved21) == 21);

constexpr u32 kSaveHeaderSize = 32;
constexpr u32 kSaveFileLimit = 477104;
constexpr char kSaveMagic[4] = {'1', 'K', 'm', '\0'};

// Why a save file was refused (None: it was loaded).
enum class SaveFault {
  None,
  Missing,          // the file cannot be opened
  TooLarge,         // larger than kSaveFileLimit
  ShortHeader,      // shorter than its header
  BadMagic,
  BadRawSize,
  BadLength,        // the stored length does not match the file's size
  ReadFailed,
  BodyCheck,
  BadUnpackedSize,  // the body does not unpack to exactly kSaveImageSize bytes
  RawCheck,
  InvalidState,     // the loaded records break a limit
  NoMemory,
};

// A short English description for tools and test reports.
const char* SaveFaultText(SaveFault fault);

// Packs and scrambles the image with the seed into a whole file (header and body). The file's
// size, or -1 when memory ran out.
i64 EncodeSaveFile(const SaveImage& image, u8 seed, ByteBuffer* file);

// Checks a whole file of size bytes and unpacks it into image (zeroed first; its content is only
// meaningful when the answer is None). The body is unscrambled in place. Every fault of the
// container itself is found here.
SaveFault DecodeSaveFile(u8* file, u32 size, SaveImage* image);
