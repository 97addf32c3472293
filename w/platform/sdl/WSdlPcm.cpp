#include "w/platform/sdl/WSdlPcm.h"

#include <SDL.h>

#include <vector>

#include "w/media/WAudio.h"

WSdlPcm WSdlConvertToDevice(const WSound& sound) {
    WSdlPcm pcm;
    if (sound.samples.empty() || sound.rate <= 0 || sound.channels <= 0)
        return pcm;
    const auto inFrames = static_cast<std::uint64_t>(sound.samples.size()) /
                          static_cast<std::uint64_t>(sound.channels);
    const auto rate = static_cast<std::uint64_t>(sound.rate);
    const std::uint64_t outFrames = (inFrames * kWSdlPcmRate + rate / 2) / rate;
    const std::size_t outBytes = outFrames * kWSdlPcmChannels * sizeof(std::int16_t);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(sound.channels), sound.rate,
                           AUDIO_S16SYS, kWSdlPcmChannels, kWSdlPcmRate);
    if (!stream)
        return pcm;
    // SDL's stream loses what its last put leaves in the resampler, flush or not (1024
    // frames for a 22 kHz sound): a little silence after the sound takes that loss and
    // gives the resampler the samples after the sound's last, and only the sound is kept.
    // No more than that: the first play of a sound converts it on the UI thread.
    const std::vector<std::int16_t> silence(256 * static_cast<std::size_t>(sound.channels), 0);
    const auto bytes = [](const std::vector<std::int16_t>& v) {
        return static_cast<int>(v.size() * sizeof(std::int16_t));
    };
    if (SDL_AudioStreamPut(stream, sound.samples.data(), bytes(sound.samples)) == 0 &&
        SDL_AudioStreamPut(stream, silence.data(), bytes(silence)) == 0 &&
        SDL_AudioStreamFlush(stream) == 0 &&
        static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) >= outBytes) {
        // Not zero-filled: the stream writes every byte of it.
        pcm.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(outBytes);
        const int got = SDL_AudioStreamGet(stream, pcm.bytes.get(), static_cast<int>(outBytes));
        pcm.size = got == static_cast<int>(outBytes) ? outBytes : 0;
    }
    SDL_FreeAudioStream(stream);
    if (pcm.size == 0)
        pcm.bytes.reset();
    return pcm;
}
