/*
 * Builds and checks whole save files. EncodeSaveFile packs the raw image, scrambles the packed
 * body, then writes a header holding both check values, the stored length and the seed ahead of
 * the body. DecodeSaveFile undoes this in reverse: file size, header fields and body check first,
 * then unscrambling, then the unpacked length and the raw check. SaveFaultText gives each fault an
 * English text.
 */
#include "game/state/save_container.h"

#include <cstring>

#include "game/state/save_codec.h"

const char* SaveFaultText(SaveFault fault) {
  switch (fault) {
    case SaveFault::None: return "loaded";
    case SaveFault::Missing: return "the file cannot be opened";
    case SaveFault::TooLarge: return "the file is larger than 477104 bytes";
    case SaveFault::ShortHeader: return "the file is shorter than its 32-byte header";
    case SaveFault::BadMagic: return "the magic is not \"1Km\" and a NUL";
    case SaveFault::BadRawSize: return "the raw size is not 238520";
    case SaveFault::BadLength: return "the stored length does not match the file size";
    case SaveFault::ReadFailed: return "the file cannot be read";
    case SaveFault::BodyCheck: return "the check value of the stored body does not match";
    case SaveFault::BadUnpackedSize: return "the body does not unpack to 238520 bytes";
    case SaveFault::RawCheck: return "the check value of the raw image does not match";
    case SaveFault::InvalidState: return "the saved records break a limit";
    case SaveFault::NoMemory: return "out of memory";
  }
  return "unknown fault";
}

i64 EncodeSaveFile(const SaveImage& image, u8 seed, ByteBuffer* file) {
  const u8* raw = reinterpret_cast<const u8*>(&image);
  ByteBuffer body;
  const i64 stored = PackSaveData(kSaveImageSize, raw, &body);
  if (stored < 0) return -1;
  const u32 length = static_cast<u32>(stored);
  ScrambleBytes(seed, body.data(), length);

  SaveFileHeader header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.magic, kSaveMagic, sizeof header.magic);
  header.rawSize = kSaveImageSize;
  // The raw check covers the image before packing, the body check the scrambled bytes the file
  // stores, so decoding can test the body before unscrambling it.
  header.rawCheck = ComputeSaveCheck(raw, kSaveImageSize);
  header.bodyCheck = ComputeSaveCheck(body.data(), length);
  header.bodyLength = length;
  header.seed = seed;

  if (file->Alloc(kSaveHeaderSize + length) != 0) return -1;
  std::memcpy(file->data(), &header, kSaveHeaderSize);
  std::memcpy(file->data() + kSaveHeaderSize, body.data(), length);
  return kSaveHeaderSize + length;
}

SaveFault DecodeSaveFile(u8* file, u32 size, SaveImage* image) {
  std::memset(image, 0, sizeof *image);
  // Testing TooLarge and ShortHeader first means size - kSaveHeaderSize below cannot wrap.
  if (size > kSaveFileLimit) return SaveFault::TooLarge;
  if (size < kSaveHeaderSize) return SaveFault::ShortHeader;
  SaveFileHeader header;
  std::memcpy(&header, file, sizeof header);
  if (std::memcmp(header.magic, kSaveMagic, sizeof header.magic) != 0) return SaveFault::BadMagic;
  if (header.rawSize != kSaveImageSize) return SaveFault::BadRawSize;
  if (size - kSaveHeaderSize != header.bodyLength) return SaveFault::BadLength;

  u8* body = file + kSaveHeaderSize;
  if (ComputeSaveCheck(body, header.bodyLength) != header.bodyCheck) return SaveFault::BodyCheck;
  // The caller's buffer is changed here, so the same buffer fails its body check if decoded again.
  UnscrambleBytes(header.seed, body, header.bodyLength);

  u8* raw = reinterpret_cast<u8*>(image);
  // Only exactly kSaveImageSize bytes pass; -1 or a shorter result reports BadUnpackedSize.
  if (UnpackSaveData(header.bodyLength, body, raw, kSaveImageSize) != kSaveImageSize) {
    return SaveFault::BadUnpackedSize;
  }
  if (ComputeSaveCheck(raw, kSaveImageSize) != header.rawCheck) return SaveFault::RawCheck;
  return SaveFault::None;
}
