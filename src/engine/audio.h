#pragma once
// Sound: one-shot effects that may overlap and one music source.
//
// On the desktop the clips go to SDL_mixer; headless (or when no device opens) nothing is mixed.
// Either way every play is recorded with its time on the engine clock, so tests and the scripted
// runner can read what would have been heard.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace eng {

// Mono 16-bit samples; the synthesiser makes them, the audio plays them.
struct PcmClip {
    static constexpr int kRate = 44100;
    std::string name;
    std::vector<int16_t> samples;
    int rate = kRate;
    double Duration() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0.0; }
};

struct PlayedSound {
    double time;
    std::string clip;
    bool music;
};

class Audio {
public:
    // `record`: no device; what would play is recorded with its time instead.
    explicit Audio(bool record);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    // True when nothing is mixed (headless, or the device could not open).
    bool recording() const { return record_; }

    // Registers a clip and returns its id. A clip with a name already known replaces that one
    // and keeps its id.
    int AddClip(PcmClip clip);
    // -1 for a name never added.
    int ClipId(std::string_view name) const;
    // Null for an unknown id.
    const PcmClip* Clip(int id) const;

    // Plays a clip once; effects overlap freely.
    void PlayEffect(int id);
    void StopAllEffects();

    // The music source plays one clip once, from its beginning; the game chains the themes.
    // Setting a clip stops whatever the source was playing.
    void SetMusic(int id);
    int music() const { return music_; }
    void PlayMusic();
    void StopMusic();
    // From PlayMusic until the clip has played out (headless: its length on the engine clock).
    bool IsMusicPlaying() const;
    // A muted theme goes on playing unheard.
    void SetMusicMuted(bool muted);
    bool musicMuted() const { return musicMuted_; }

    // Once per frame, with the simulated time.
    void Update(double now);

    const std::vector<PlayedSound>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    struct Entry {
        PcmClip clip;
        Mix_Chunk* chunk = nullptr;
    };

    bool OpenDevice();
    void CloseDevice();
    void MakeChunk(Entry& entry);
    void FreeChunk(Entry& entry);
    const Entry* Find(int id) const;
    double Now() const;
    void Record(const Entry& entry, bool music);

    bool record_;
    bool startedSdlAudio_ = false;
    bool deviceOpen_ = false;
    std::vector<Entry> clips_;
    std::unordered_map<std::string, int> ids_;
    int music_ = -1;
    bool musicMuted_ = false;
    // Headless stand-in for the mixer's channel state.
    bool musicStarted_ = false;
    double musicEnd_ = 0;
    double now_ = 0;
    std::vector<PlayedSound> played_;
};

}  // namespace eng
