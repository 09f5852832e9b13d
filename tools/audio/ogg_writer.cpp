/*
 * Encodes a stereo buffer through libvorbis and writes the resulting Ogg pages to disk. Data moves
 * from sample blocks to Vorbis packets to Ogg pages, and writeOgg drains each stage before feeding
 * the next block. Encoder and the file handle release themselves, so any throw on the way leaves
 * nothing open.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace audio {

namespace {

constexpr int kSerial = 0x4B4C5652;
// Frames handed to the encoder at a time, which bounds the size of its input buffer.
constexpr std::size_t kBlock = 1024;

// Lets unique_ptr close the file; it is not called for a null handle, so a failed fopen is fine.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Owns the encoder's C structures so every exit path clears them.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // True once dsp, block and stream have been initialised. If the settings are refused before
    // that, the destructor clears only info and comment.
    bool analysis = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysis) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            // The dsp state refers to info, so it has to be cleared before info is.
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would share the C allocations and free them twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

// A page keeps its header and body in separate memory, and both must go out in this order. A short
// write throws.
void writePage(const ogg_page& page, std::FILE* f, const std::string& path) {
    if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), f) !=
            static_cast<std::size_t>(page.header_len) ||
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), f) !=
            static_cast<std::size_t>(page.body_len))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeOgg(const StereoBuffer& audio, const std::string& path, float quality, const std::string& title) {
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, 2, static_cast<long>(audio.fs), quality) != 0)
        throw std::runtime_error("vorbis encoder refused its settings for " + path);
    vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, kSerial);
    enc.analysis = true;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot open " + path + " for writing");

    ogg_packet header, commentPacket, codebooks;
    // A Vorbis stream opens with three packets in fixed order: identification, comments,
    // codebooks.
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentPacket);
    ogg_stream_packetin(&enc.stream, &codebooks);
    // Flushing, unlike pageout, emits a page even when it is not full. That ends the header pages
    // here, so the first audio packet begins on a fresh page as Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page) != 0) writePage(page, file.get(), path);

    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // 2500 frames go in as 1024, 1024 and 452, and then a count of 0 marks the end.
        const std::size_t count = std::min(kBlock, audio.frames() - done);
        if (count == 0) {
            // Writing zero frames tells the encoder that the input is over, so it releases its
            // remaining blocks and marks the last packet as end of stream.
            vorbis_analysis_wrote(&enc.dsp, 0);
        } else {
            float** in = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                in[0][i] = audio.left[done + i];
                in[1][i] = audio.right[done + i];
            }
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
            done += count;
        }
        // One submission can yield no block or several, so each level is drained until it has
        // nothing more to give.
        while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ogg_stream_pageout(&enc.stream, &page) != 0) {
                    writePage(page, file.get(), path);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // Stops after the closing submission even if no page marked as last came out of pageout;
        // the flush below writes what is still held.
        if (count == 0) finished = true;
    }
    while (ogg_stream_flush(&enc.stream, &page) != 0) writePage(page, file.get(), path);
    // stdio may still hold data whose write fails only now, and the closer ignores the result of
    // fclose, so this is where a late failure is caught.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("cannot write " + path);
}

}  // namespace audio
