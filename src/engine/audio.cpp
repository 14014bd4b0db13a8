#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/engine.h"
#include "engine/log.h"

namespace eng {
namespace {

// Channel 0 is kept for the music; the rest take effects, so this many can overlap.
constexpr int kMusicChannel = 0;
constexpr int kEffectChannels = 32;
constexpr int kChunkSize = 1024;
// A long desktop run records every play; keep the newest ones only.
constexpr size_t kMaxPlayed = 10000;

void PutLe(std::vector<Uint8>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// SDL_mixer converts a WAV to whatever format the device opened with, so the clip goes in as one.
std::vector<Uint8> WavBytes(const PcmClip& clip) {
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<uint32_t>(clip.rate);
    std::vector<Uint8> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    PutLe(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);         // PCM
    PutLe(out, 1, 2);         // mono
    PutLe(out, rate, 4);
    PutLe(out, rate * 2, 4);  // bytes a second
    PutLe(out, 2, 2);         // bytes a frame
    PutLe(out, 16, 2);        // bits a sample
    tag("data");
    PutLe(out, dataBytes, 4);
    for (int16_t s : clip.samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace

Audio::Audio(bool record) : record_(record) {
    if (!record_ && !OpenDevice()) record_ = true;
}

Audio::~Audio() {
    for (auto& e : clips_) FreeChunk(e);
    CloseDevice();
}

bool Audio::OpenDevice() {
    auto fail = [&](const std::string& why) {
        Log::Warning("sound is off, the game runs silent: " + why);
        CloseDevice();
        return false;
    };
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return fail(std::string("no audio driver (") + SDL_GetError() + ")");
        startedSdlAudio_ = true;
    }
    if (Mix_OpenAudio(PcmClip::kRate, AUDIO_S16SYS, 2, kChunkSize) != 0)
        return fail(std::string("the audio device could not open (") + Mix_GetError() + ")");
    deviceOpen_ = true;
    Mix_AllocateChannels(1 + kEffectChannels);
    Mix_ReserveChannels(1);
    return true;
}

void Audio::CloseDevice() {
    if (deviceOpen_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        deviceOpen_ = false;
    }
    if (startedSdlAudio_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSdlAudio_ = false;
    }
}

void Audio::MakeChunk(Entry& entry) {
    if (!deviceOpen_ || entry.clip.samples.empty()) return;
    auto bytes = WavBytes(entry.clip);
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!entry.chunk) Log::Warning("sound clip " + entry.clip.name + " could not be loaded: " + Mix_GetError());
}

void Audio::FreeChunk(Entry& entry) {
    // Freeing a chunk halts the channels still playing it.
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

int Audio::AddClip(PcmClip clip) {
    auto known = ids_.find(clip.name);
    if (known != ids_.end()) {
        Entry& e = clips_[static_cast<size_t>(known->second)];
        if (known->second == music_) StopMusic();
        FreeChunk(e);
        e.clip = std::move(clip);
        MakeChunk(e);
        return known->second;
    }
    int id = static_cast<int>(clips_.size());
    ids_.emplace(clip.name, id);
    clips_.push_back({std::move(clip), nullptr});
    MakeChunk(clips_.back());
    return id;
}

int Audio::ClipId(std::string_view name) const {
    auto it = ids_.find(std::string(name));
    return it == ids_.end() ? -1 : it->second;
}

const Audio::Entry* Audio::Find(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= clips_.size()) return nullptr;
    return &clips_[static_cast<size_t>(id)];
}

const PcmClip* Audio::Clip(int id) const {
    const Entry* e = Find(id);
    return e ? &e->clip : nullptr;
}

// Plays can come from updates and routines, which run before this frame's Update(now).
double Audio::Now() const { return Engine::HasCurrent() ? Engine::Current().time() : now_; }

void Audio::Record(const Entry& entry, bool music) {
    if (played_.size() >= kMaxPlayed) played_.erase(played_.begin(), played_.begin() + kMaxPlayed / 2);
    played_.push_back({Now(), entry.clip.name, music});
}

void Audio::PlayEffect(int id) {
    const Entry* e = Find(id);
    if (!e) {
        Log::Warning("no sound clip with id " + std::to_string(id));
        return;
    }
    Record(*e, false);
    // With every channel busy the effect is dropped: nothing more can be heard anyway.
    if (e->chunk) Mix_PlayChannel(-1, e->chunk, 0);
}

void Audio::StopAllEffects() {
    if (!deviceOpen_) return;
    for (int c = 0; c < 1 + kEffectChannels; ++c)
        if (c != kMusicChannel) Mix_HaltChannel(c);
}

void Audio::SetMusic(int id) {
    if (id != -1 && !Find(id)) {
        Log::Warning("no music clip with id " + std::to_string(id));
        return;
    }
    StopMusic();
    music_ = id;
}

void Audio::PlayMusic() {
    const Entry* e = Find(music_);
    if (!e) {
        Log::Warning("no music clip set");
        return;
    }
    Record(*e, true);
    musicStarted_ = true;
    musicEnd_ = Now() + e->clip.Duration();
    if (e->chunk) {
        Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MIX_MAX_VOLUME);
        Mix_PlayChannel(kMusicChannel, e->chunk, 0);
    }
}

void Audio::StopMusic() {
    musicStarted_ = false;
    if (deviceOpen_) Mix_HaltChannel(kMusicChannel);
}

bool Audio::IsMusicPlaying() const {
    // The mixer knows best what is heard; without it (or without a chunk) the clock decides.
    const Entry* e = Find(music_);
    if (deviceOpen_ && e && e->chunk) return Mix_Playing(kMusicChannel) != 0;
    return musicStarted_ && Now() < musicEnd_;
}

void Audio::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    if (deviceOpen_) Mix_Volume(kMusicChannel, muted ? 0 : MIX_MAX_VOLUME);
}

void Audio::Update(double now) {
    now_ = now;
}

}  // namespace eng
