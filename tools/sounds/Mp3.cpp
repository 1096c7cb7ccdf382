/*
 * Encodes a signal as a mono, variable-bitrate MP3 in one pass, into a single buffer sized in
 * advance.
 */
#include "sounds/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace vexhold::sound {

std::string encodeMp3(const Signal& signal) {
    // Held by a unique_ptr so that the encoder is closed on the throwing paths too.
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_quality(lame, 3);
    if (lame_init_params(lame) < 0) throw std::runtime_error("cannot set up the MP3 encoder");

    // The encoder's documented worst case.
    const int samples = static_cast<int>(signal.size()), room = samples + samples / 4 + 2 * 7200;
    std::string file(room, '\0');
    auto* bytes = reinterpret_cast<unsigned char*>(file.data());
    const int body = lame_encode_buffer_ieee_float(lame, signal.data(), nullptr, samples, bytes, room);
    // A negative `body` is an error code; it is passed on as `tail`, so that one check covers both
    // calls.
    const int tail = body < 0 ? body : lame_encode_flush(lame, bytes + body, room - body);
    if (tail < 0) throw std::runtime_error("cannot encode the MP3 file");

    // The encoder left the first frame blank for this.
    lame_get_lametag_frame(lame, bytes, file.size());
    // Only now is the spare room cut off.
    file.resize(body + tail);
    return file;
}

}  // namespace vexhold::sound
