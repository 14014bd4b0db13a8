/*
 * Keeps a table of clips and plays them through SDL_mixer, or only logs the plays when there is no
 * device. A clip can arrive ready or as a function that renders it on first need; Prepare turns
 * either into a mixer chunk just before playing. Effects stay rendered, while music rendered by a
 * function is released when another track is set. Ids are indexes into the table and outlast a
 * replacement of their clip. Without a device, clip durations and the clock stand in for the
 * mixer.
 */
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

// Writes the lowest byte first, as WAV needs on any machine: 258 in two bytes becomes 2, 1.
void PutLe(std::vector<Uint8>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<Uint8>(value >> (8 * i)));
}

// SDL_mixer converts a WAV to whatever format the device opened with, so the clip goes in as one.
std::vector<Uint8> WavBytes(const PcmClip& clip) {
    // Each sample takes two bytes, so 100 samples give 200 data bytes behind a 44-byte header.
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<uint32_t>(clip.rate);
    std::vector<Uint8> out;
    out.reserve(44 + dataBytes);
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes in all, hence 36 and not 44;
    // 200 data bytes give 236.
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
    // A device that fails to open turns the object into a recorder, so callers need no separate
    // silent path.
    if (!record_ && !OpenDevice()) record_ = true;
}

Audio::~Audio() {
    // Chunks go first, because they must be freed while the mixer is still open.
    for (auto& e : clips_) FreeChunk(e);
    CloseDevice();
}

bool Audio::OpenDevice() {
    // Each failure path ends here, so a subsystem started just before is shut down again.
    auto fail = [&](const std::string& why) {
        Log::Warning("sound is off, the game runs silent: " + why);
        CloseDevice();
        return false;
    };
    // Audio is started only if nobody has done so, and the flag remembers it, so that CloseDevice
    // ends only what was begun here.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return fail(std::string("no audio driver (") + SDL_GetError() + ")");
        startedSdlAudio_ = true;
    }
    // Mono at the clips' rate, converted by SDL for the sound card: the mixer can then play the
    // clips' own samples. Should that be refused, the mixer's own format and a converted copy.
    if (Mix_OpenAudioDevice(PcmClip::kRate, AUDIO_S16SYS, 1, kChunkSize, nullptr, 0) == 0) {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        // Sharing needs rate, sample format and channel count to match exactly, since raw samples
        // are played without conversion. The device's real settings are asked for and not assumed.
        sharedSamples_ = Mix_QuerySpec(&rate, &format, &channels) != 0 && rate == PcmClip::kRate &&
                         format == AUDIO_S16SYS && channels == 1;
    } else if (Mix_OpenAudio(PcmClip::kRate, AUDIO_S16SYS, 2, kChunkSize) != 0) {
        return fail(std::string("the audio device could not open (") + Mix_GetError() + ")");
    }
    deviceOpen_ = true;
    // This makes 33 channels: 0 for music and 1 to 32 for effects. Reserving the first keeps an
    // effect that asks for any free channel from landing on the music.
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
    // A clip not rendered yet leaves without a chunk; Prepare comes back here once the samples
    // exist.
    if (!deviceOpen_ || !entry.rendered || entry.clip.samples.empty()) return;
    if (sharedSamples_ && entry.clip.rate == PcmClip::kRate) {
        // The chunk only points at the samples; freeing it leaves them alone.
        entry.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.clip.samples.data()),
                                        static_cast<Uint32>(entry.clip.samples.size() * sizeof(int16_t)));
        if (!entry.chunk) Log::Warning("sound clip " + entry.clip.name + " could not be loaded: " + Mix_GetError());
        return;
    }
    auto bytes = WavBytes(entry.clip);
    // The mixer decodes into its own buffer, so the local bytes may go when this returns; the last
    // argument makes it close the stream as well.
    entry.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!entry.chunk) Log::Warning("sound clip " + entry.clip.name + " could not be loaded: " + Mix_GetError());
}

void Audio::FreeChunk(Entry& entry) {
    // Freeing a chunk halts the channels still playing it.
    if (entry.chunk) Mix_FreeChunk(entry.chunk);
    entry.chunk = nullptr;
}

int Audio::AddClip(PcmClip clip) {
    Entry e;
    // Read before the clip is moved away on the next line.
    e.duration = clip.Duration();
    e.clip = std::move(clip);
    return Add(std::move(e));
}

int Audio::AddClip(std::string name, double duration, std::function<PcmClip()> render) {
    return AddRecipe(std::move(name), duration, std::move(render), false);
}

int Audio::AddMusic(std::string name, double duration, std::function<PcmClip()> render) {
    return AddRecipe(std::move(name), duration, std::move(render), true);
}

int Audio::AddRecipe(std::string name, double duration, std::function<PcmClip()> render, bool music) {
    Entry e;
    e.clip.name = std::move(name);
    e.duration = duration;
    e.render = std::move(render);
    // Marks the samples as missing, so the given duration serves until Prepare has rendered the
    // clip.
    e.rendered = false;
    e.music = music;
    return Add(std::move(e));
}

int Audio::Add(Entry entry) {
    auto known = ids_.find(entry.clip.name);
    if (known != ids_.end()) {
        Entry& e = clips_[static_cast<size_t>(known->second)];
        // A track being replaced must fall silent first, as its chunk is about to go.
        if (known->second == music_) StopMusic();
        // The old chunk may point straight into the old samples, so it is freed before the
        // assignment replaces them.
        FreeChunk(e);
        e = std::move(entry);
        MakeChunk(e);
        return known->second;
    }
    int id = static_cast<int>(clips_.size());
    ids_.emplace(entry.clip.name, id);
    clips_.push_back(std::move(entry));
    MakeChunk(clips_.back());
    return id;
}

void Audio::Prepare(Entry& entry) {
    if (!entry.rendered && entry.render) {
        PcmClip clip = entry.render();
        if (!entry.music) entry.render = nullptr;  // an effect is made once and kept
        // The name from the table wins over the one the function gave, so it keeps matching the
        // key in ids_.
        clip.name = entry.clip.name;
        entry.clip = std::move(clip);
        // The real length takes the place of the one announced when the clip was added.
        entry.duration = entry.clip.Duration();
        entry.rendered = true;
    }
    // Also tries again for a clip that is rendered but has no chunk.
    if (!entry.chunk) MakeChunk(entry);
}

void Audio::Release(Entry& entry) {
    // Only music that can be rendered again is dropped; a ready-made clip has no function and
    // keeps its samples.
    if (!entry.music || !entry.rendered || !entry.render) return;
    FreeChunk(entry);
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<int16_t>().swap(entry.clip.samples);
    entry.rendered = false;
}

// Renders up to count effects in table order and returns how many it handled, so the work can be
// spread over several calls.
int Audio::RenderWaiting(int count) {
    if (!deviceOpen_) return 0;
    int done = 0;
    for (Entry& e : clips_) {
        if (done >= count) break;
        if (e.rendered || e.music) continue;
        Prepare(e);
        ++done;
    }
    return done;
}

int Audio::ClipId(std::string_view name) const {
    auto it = ids_.find(std::string(name));
    return it == ids_.end() ? -1 : it->second;
}

const Audio::Entry* Audio::Find(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= clips_.size()) return nullptr;
    return &clips_[static_cast<size_t>(id)];
}

Audio::Entry* Audio::Find(int id) {
    if (id < 0 || static_cast<size_t>(id) >= clips_.size()) return nullptr;
    return &clips_[static_cast<size_t>(id)];
}

const PcmClip* Audio::Clip(int id) {
    Entry* e = Find(id);
    if (!e) return nullptr;
    // Renders on demand even without a device, so this call can be slow the first time.
    Prepare(*e);
    return &e->clip;
}

double Audio::ClipDuration(int id) const {
    const Entry* e = Find(id);
    return e ? e->duration : 0.0;
}

bool Audio::IsClipRendered(int id) const {
    const Entry* e = Find(id);
    return e && e->rendered;
}

// Plays can come from updates and routines, which run before this frame's Update(now).
double Audio::Now() const { return Engine::HasCurrent() ? Engine::Current().time() : now_; }

void Audio::Record(const Entry& entry, bool music) {
    // At 10000 entries the oldest 5000 go in one sweep, which spares shifting the list on each
    // later play.
    if (played_.size() >= kMaxPlayed) played_.erase(played_.begin(), played_.begin() + kMaxPlayed / 2);
    played_.push_back({Now(), entry.clip.name, music});
}

void Audio::PlayEffect(int id) {
    Entry* e = Find(id);
    if (!e) {
        Log::Warning("no sound clip with id " + std::to_string(id));
        return;
    }
    // Logged before anything is rendered or played, so silent runs and dropped effects are
    // recorded too.
    Record(*e, false);
    if (deviceOpen_) Prepare(*e);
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
    // The channel is stopped before Release frees what it plays. Setting the same id again also
    // stops it but keeps the rendered samples; -1 leaves no track set.
    StopMusic();
    if (id != music_)
        if (Entry* old = Find(music_)) Release(*old);
    music_ = id;
}

void Audio::PlayMusic() {
    Entry* e = Find(music_);
    if (!e) {
        Log::Warning("no music clip set");
        return;
    }
    Record(*e, true);
    musicStarted_ = true;
    musicEnd_ = Now() + e->duration;
    if (deviceOpen_) Prepare(*e);
    if (e->chunk) {
        // The volume is set at each start, so muting asked for while nothing played still holds.
        Mix_Volume(kMusicChannel, musicMuted_ ? 0 : MIX_MAX_VOLUME);
        // Zero repeats means the track plays once; starting it again is up to the caller.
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
    // This time serves Now() only while no engine is current.
    now_ = now;
}

}  // namespace eng
