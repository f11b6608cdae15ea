/*
 * Turns WAV or Ogg Vorbis bytes into interleaved float samples, and writes float samples back out
 * as 16-bit WAV bytes. The loaders settle on a path, read the file whole and hand its bytes to
 * Decode, which picks a decoder by the first four bytes. Each decoder checks its input, scales the
 * samples to floats and builds the clip through the constructor, which settles the frame count.
 * Failures go through Fail, so the caller gets a null pointer and the log gets the reason.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"

extern "C" {
int stb_vorbis_decode_memory(const unsigned char* mem, int len, int* channels, int* sample_rate, short** output);
}

namespace Engine {

// The clamps keep both values at 1 or more: the body divides by channels_, and AudioSource::time
// divides by frequency().
AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples)
    : name_(std::move(name)), channels_(std::clamp(channels, 1, 8)), frequency_(std::max(frequency, 1)), data_(std::move(samples)) {
    // A trailing partial frame is cut off: 7 samples in 2 channels give 3 frames and 6 samples, so
    // frame i always starts at i * channels_ and is complete.
    frames_ = static_cast<int>(data_.size() / channels_);
    data_.resize(static_cast<size_t>(frames_) * channels_);
}

namespace {

// Little-endian whatever the host is. The top byte is made unsigned before the shift, since 128 or
// more shifted by 24 does not fit an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> Fail(const std::string& name, const char* why) {
    Debug::LogError("Audio clip " + name + " could not be read: " + why);
    return nullptr;
}

// Walks the chunk list first and converts afterwards, so the format and data chunks may come in
// either order and unknown chunks are stepped over.
std::shared_ptr<AudioClip> DecodeWav(std::string name, const std::vector<uint8_t>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return Fail(name, "not a WAV file");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataLen = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t len = U32(&b[pos + 4]);
        size_t body = pos + 8;
        if (len > b.size() - body) len = static_cast<uint32_t>(b.size() - body);  // a truncated last chunk keeps what is there
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && len >= 16) {
            format = U16(&b[body]);
            channels = U16(&b[body + 2]);
            rate = static_cast<int>(U32(&b[body + 4]));
            bits = U16(&b[body + 14]);
            if (format == 0xFFFE && len >= 26) format = U16(&b[body + 24]);  // extensible: the sub-format
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            data = &b[body];
            dataLen = len;
        }
        // Chunk bodies are padded to an even length: after a 5-byte body the next header starts 6
        // bytes on.
        pos = body + len + (len & 1);
    }
    if (!format) return Fail(name, "no format chunk");
    if (!data) return Fail(name, "no data chunk");
    // A stored rate too big for an int has turned negative in the cast above, so the lower bound
    // rejects it too.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) return Fail(name, "unsupported channel count or rate");
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool flt = format == 3 && bits == 32;
    if (!pcm && !flt) return Fail(name, "unsupported sample format");
    size_t bytes = bits / 8;
    size_t count = dataLen / bytes;
    count -= count % channels;
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data + i * bytes;
        float v;
        // Copied rather than read through a float pointer, because a chunk body need not be
        // aligned for floats.
        if (flt) std::memcpy(&v, p, 4);
        else if (bits == 8) v = (p[0] - 128) / 128.0f;
        else if (bits == 16) v = static_cast<int16_t>(U16(p)) / 32768.0f;
        else if (bits == 24) v = static_cast<int32_t>((p[0] << 8) | (p[1] << 16) | (static_cast<uint32_t>(p[2]) << 24)) / 2147483648.0f;
        else v = static_cast<int32_t>(U32(p)) / 2147483648.0f;
        out[i] = v;
    }
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(out));
}

std::shared_ptr<AudioClip> DecodeOgg(std::string name, const std::vector<uint8_t>& b) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // stb_vorbis returns frames per channel, negative on failure, and allocates pcm with malloc,
    // so both paths below have to free it.
    int frames = stb_vorbis_decode_memory(b.data(), static_cast<int>(b.size()), &channels, &rate, &pcm);
    if (frames < 0 || !pcm || channels < 1) {
        free(pcm);
        return Fail(name, "broken Ogg Vorbis data");
    }
    std::vector<float> out(static_cast<size_t>(frames) * channels);
    for (size_t i = 0; i < out.size(); ++i) out[i] = pcm[i] / 32768.0f;
    free(pcm);
    return std::make_shared<AudioClip>(std::move(name), channels, rate, std::move(out));
}

} // namespace

// Whatever does not start with the Ogg mark goes to DecodeWav, which does its own header check and
// reports foreign data.
std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeOgg(std::move(name), bytes);
    return DecodeWav(std::move(name), bytes);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& path) {
    // With no slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    // "sfx/door.open.wav" ends up as "door.open".
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    auto bytes = Files::ReadAll(path);
    if (!bytes) return Fail(name, ("cannot open " + path).c_str());
    return Decode(std::move(name), *bytes);
}

std::shared_ptr<AudioClip> AudioClip::LoadResource(std::string_view resourcePath) {
    // The order matters: when both files exist, the WAV wins.
    for (const char* ext : {".wav", ".ogg"})
        if (auto path = Resources::PathFor(resourcePath, ext)) {
            if (Files::Exists(*path)) return LoadFile(*path);
        }
    return Fail(std::string(resourcePath), "no such audio resource");
}

std::vector<uint8_t> AudioClip::EncodeWav(const std::vector<float>& samples, int channels, int frequency) {
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { out.push_back(static_cast<uint8_t>(v)); out.push_back(static_cast<uint8_t>(v >> 8)); };
    uint32_t dataLen = static_cast<uint32_t>(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size counts everything after its own field: 10 samples make 20 data bytes, so 56 is
    // written and the whole output is 64 bytes long.
    put32(36 + dataLen);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(frequency));
    put32(static_cast<uint32_t>(frequency * channels * 2));
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(dataLen);
    // Clamped first, since converting a float outside the int16 range is undefined. Scaling by
    // 32767 lets 1.0 fit; DecodeWav divides by 32768, so it comes back as about 0.99997.
    for (float s : samples) put16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return out;
}

} // namespace Engine
