#pragma once
// Sound: one-shot effects that may overlap and one music source.
//
// On the desktop the clips go to SDL_mixer; headless (or when no device opens) nothing is mixed.
// Either way every play is recorded with its time on the engine clock, so tests and the scripted
// runner can read what would have been heard.
//
// A clip may be added as a recipe to render later: its length is known at once, its samples are
// made when it is first played on a device or asked for (or earlier, in idle frames), and never
// while only recording. The mixer plays the samples where they lie (the device is opened in the
// clips' own format), so each clip is held once.
#include <cstdint>
#include <deque>
#include <functional>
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
    // The same for a clip rendered when first needed; `duration` is the length it will have.
    int AddClip(std::string name, double duration, std::function<PcmClip()> render);
    // A music theme made the same way, but rendered only when it starts playing on a device and
    // let go when the music is set to another clip: of all the themes only the one heard is held.
    int AddMusic(std::string name, double duration, std::function<PcmClip()> render);
    // -1 for a name never added.
    int ClipId(std::string_view name) const;
    // Null for an unknown id. A clip still waiting to be rendered is rendered now. A theme's
    // samples go again when the music moves on (the name and length stay).
    const PcmClip* Clip(int id);
    // Seconds the clip lasts, rendered or not; 0 for an unknown id.
    double ClipDuration(int id) const;
    bool IsClipRendered(int id) const;
    // Renders up to `count` effects still waiting, when a device plays them (idle frames call it);
    // gives how many were rendered. Themes wait for their turn.
    int RenderWaiting(int count);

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
        double duration = 0;
        std::function<PcmClip()> render;  // how to make the samples; kept for a theme
        bool rendered = true;
        bool music = false;
        Mix_Chunk* chunk = nullptr;
    };

    bool OpenDevice();
    void CloseDevice();
    void MakeChunk(Entry& entry);
    // Renders a waiting clip and gives the mixer its chunk.
    void Prepare(Entry& entry);
    // A theme no longer set as the music gives its samples back.
    void Release(Entry& entry);
    int Add(Entry entry);
    int AddRecipe(std::string name, double duration, std::function<PcmClip()> render, bool music);
    void FreeChunk(Entry& entry);
    const Entry* Find(int id) const;
    Entry* Find(int id);
    double Now() const;
    void Record(const Entry& entry, bool music);

    bool record_;
    bool startedSdlAudio_ = false;
    bool deviceOpen_ = false;
    // The device takes the clips' own format (mono, 16 bits, their rate): chunks share the samples.
    bool sharedSamples_ = false;
    std::deque<Entry> clips_;  // a deque: chunks point into the clips, which must never move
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
