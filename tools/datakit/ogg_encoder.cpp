/*
 * Encodes interleaved float samples as Ogg Vorbis at variable-bitrate quality 0.3 and returns the
 * file's bytes. The three header packets go in first and are flushed onto pages of their own.
 * Audio is then fed in chunks of up to 1024 frames, and each finished analysis block passes
 * through bitrate management before its packets are paged out. A last zero-length write marks the
 * end of the stream, and the remaining pages are flushed. The libvorbis and libogg states are set
 * up in order and cleared in reverse.
 */
#include "tools/datakit/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

void Append(std::vector<u8>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<u8> EncodeOggVorbis(const std::vector<float>& samples, int channels, int rate, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  // Only `info` exists at this point, so only it is cleared before throwing.
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<u8> out;
  ogg_packet header, commentPacket, codebooks;
  // Vorbis requires these three header packets at the very start of the stream. The flush below
  // ends their pages before any audio packet is added.
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // Integer division drops any trailing samples that do not fill a whole frame.
  const long frames = static_cast<long>(samples.size()) / channels;
  constexpr long kChunk = 1024;
  // Using `<=` makes the loop run once more after every sample is written, with n == 0. That pass
  // sends the end-of-stream write. For 2500 frames the chunks are 1024, 1024 and 452, then 0, and
  // done ends at 2501. Empty input gets only the end marker.
  for (long done = 0; done <= frames;) {
    const long n = std::min(kChunk, frames - done);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (long i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          buffer[c][i] = samples[static_cast<std::size_t>((done + i) * channels + c)];
        }
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));  // 0 marks the end of the stream
    done += n > 0 ? n : 1;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
      }
    }
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
