#pragma once

#include "host/Result.hpp"

#include <SDL.h>

#include <atomic>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace host {

class AudioClip;
class VorbisStream;

// A long clip played as it decodes: each mixed buffer takes the next frames of the clip's compressed
// file, decoded a block at a time and turned into the output's rate and channels, so that a few
// blocks of samples are held at a time instead of the whole clip. A looping clip goes back to its
// first frame without a gap (the rate conversion runs on across the seam); one that does not loop
// sounds silence once it has ended.
//
// Lifecycle: made on the main loop by `Open`. From then on `MixInto` is called by the audio thread
// alone, and `SetLevels` from any thread; `error` is read once the stream is out of
// the mix (the mixer's lock orders them after the audio thread's last write).
class SdlClipStream {
public:
    // Output frames decoded and converted a step.
    static constexpr std::size_t BLOCK_FRAMES = 2048;

    // The reason when the clip's file cannot be opened as a stream; null for a clip that does not
    // stream (a RIFF/WAVE file).
    static Result<std::unique_ptr<SdlClipStream>> Open(const AudioClip& clip, int sampleRate, int channels,
                                                       bool loop);
    ~SdlClipStream();
    SdlClipStream(const SdlClipStream&) = delete;
    SdlClipStream& operator=(const SdlClipStream&) = delete;

    // Adds the next frames to `mix` (interleaved floats in the output's format), each output channel
    // times its level: the left side's for the first of two, the right's for the second, the louder
    // one's on an output of another shape.
    void MixInto(std::span<float> mix);
    void SetLevels(float left, float right);
    // The bytes of decoded samples the stream holds, whatever it plays.
    std::size_t decodedBytes() const;
    // Why the clip stopped before its end; empty when it did not.
    const std::string& error() const { return _error; }

private:
    SdlClipStream(std::unique_ptr<VorbisStream> decoder, SDL_AudioStream* conversion, int channels,
                  bool loop);
    // Decodes and converts until `bytes` are ready or the clip is done.
    void Fill(int bytes);

    std::unique_ptr<VorbisStream> _decoder;
    SDL_AudioStream* _conversion;
    int _channels;
    bool _loop;
    std::vector<float> _decoded;
    std::vector<float> _converted;
    std::atomic<float> _left{0.0f};
    std::atomic<float> _right{0.0f};
    // Whether the decoder gave a frame since it last started from the first.
    bool _readSinceRewind = false;
    // The decoder gave its last frame; once the conversion's are out too, the stream is finished.
    bool _ended = false;
    bool _finished = false;
    std::string _error;
};

} // namespace host
