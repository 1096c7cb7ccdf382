/*
 * Keeps the names, flags and loaded sounds in one state object and calls on the mixer to play,
 * pause or stop only while the device is open. Sounds are loaded on first use and cached by name,
 * so preloading merely fills the cache early. Opening the device resets all of this first, so
 * anything preloaded before must be loaded again.
 */
#include "engine/system/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>

#include "engine/system/Log.h"
#include "engine/system/Resources.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
constexpr std::size_t kEffectsRemembered = 64;

/// Null stands for a sound that is missing, damaged or not needed for want of a device.
template <class Sound>
using Cache = std::map<std::string, std::shared_ptr<Sound>, std::less<>>;

struct State {
    bool deviceOpen = false;
    Cache<Mix_Chunk> effects;
    Cache<Mix_Music> tracks;
    std::string music;
    bool paused = false;
    std::vector<std::string> recent;
};

State& state() {
    static State instance;
    return instance;
}

// We close the stream ourselves: the mixer loses the ones it opens when a file turns out to be damaged.
using Stream = std::shared_ptr<SDL_RWops>;

std::shared_ptr<Mix_Chunk> readEffect(const Stream& stream) {
    // The 0 leaves closing the stream to its owner. The chunk is read in full here, so the stream
    // may close straight afterwards.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream.get(), 0);
    if (!chunk) return nullptr;
    return {chunk, Mix_FreeChunk};
}

// The deleter holds a copy of the stream, so the file stays open until the music has been freed.
// The data is read as MP3 whatever the name says.
std::shared_ptr<Mix_Music> readTrack(const Stream& stream) {
    Mix_Music* music = Mix_LoadMUSType_RW(stream.get(), MUS_MP3, 0);
    if (!music) return nullptr;
    // Music is read as it plays.
    return {music, [stream](Mix_Music* finished) { Mix_FreeMusic(finished); }};
}

template <class Sound>
Sound* load(Cache<Sound>& cache, std::string_view name, std::shared_ptr<Sound> (*read)(const Stream&)) {
    // The empty entry goes in before loading, so a failure is remembered too and reported once,
    // not at every play.
    const auto [entry, added] = cache.try_emplace(std::string(name));
    if (!added) return entry->second.get();
    const auto path = resources::find(entry->first);
    // In silence a file that exists is left unread, while a missing one goes on to the report
    // below.
    if (path && !state().deviceOpen) return nullptr;
    SDL_RWops* file = path ? SDL_RWFromFile(path->c_str(), "rb") : nullptr;
    if (file) entry->second = read(Stream(file, SDL_RWclose));
    if (!entry->second) resources::reportMissing(name);
    return entry->second.get();
}

Mix_Chunk* effect(std::string_view name) {
    return load(state().effects, name, readEffect);
}

Mix_Music* track(std::string_view name) {
    return load(state().tracks, name, readTrack);
}

}  // namespace

void preloadEffect(std::string_view name) {
    effect(name);
}

void playEffect(std::string_view name) {
    // Recorded before loading, so effects that are missing or unheard are listed as well. The 65th
    // pushes out the first.
    auto& recent = state().recent;
    if (recent.size() == kEffectsRemembered) recent.erase(recent.begin());
    recent.emplace_back(name);
    if (Mix_Chunk* chunk = effect(name)) Mix_PlayChannel(-1, chunk, 0);
}

void preloadMusic(std::string_view name) {
    track(name);
}

void playMusic(std::string_view name, bool loop) {
    // Copied first, because the name may be a view of the current track's own string, which
    // stopping clears.
    std::string next(name);
    stopMusic();
    state().music = std::move(next);
    // The mixer counts plays of music, so 1 means once; for effects it counts repeats, so 0 does.
    if (Mix_Music* music = track(state().music)) Mix_PlayMusic(music, loop ? -1 : 1);
}

void stopMusic() {
    if (state().deviceOpen) Mix_HaltMusic();
    // Ends a pause as well, or the next track would be marked as paused.
    resumeMusic();
    state().music.clear();
}

void pauseMusic() {
    state().paused = true;
    if (state().deviceOpen) Mix_PauseMusic();
}

void resumeMusic() {
    state().paused = false;
    if (state().deviceOpen) Mix_ResumeMusic();
}

const std::string& currentMusic() {
    return state().music;
}

bool isMusicPaused() {
    return state().paused;
}

const std::vector<std::string>& recentEffects() {
    return state().recent;
}

bool openDevice() {
    // Also forgets the null entries cached during silence, which would otherwise keep those sounds
    // mute.
    shutDown();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        log("playing without sound: {}", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    state().deviceOpen = true;
    return true;
}

void shutDown() {
    const bool wasOpen = state().deviceOpen;
    // The sounds are freed while the mixer is still open, since their deleters call into it. The
    // flag was copied above because this resets it.
    state() = {};
    if (!wasOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::audio
