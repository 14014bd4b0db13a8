/*
 * Describes each sound effect as a handful of short synthesised tones and renders them to clips.
 * The small builder P collects one tone's settings, Add bundles the tones into a named recipe, and
 * five group functions fill one map keyed by sound. SoundEffectRecipes then reads that map in enum
 * order and refuses to go on if a sound has no recipe, so a new value in Sounds needs an Add call
 * in one of the groups. SoundEffectClips renders the finished list.
 */
#include "frame/services/SoundEffects.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/synth.h"
#include "frame/base/Sounds.h"

namespace {

using namespace eng::synth;
using enum Sounds;

// One tone of a recipe, written as a chain: P(Wave::Sine, 880, 0.2).to(440).at(0.1).vol(0.5).
struct P {
    // The setters write straight into this part and return the same P. Their order in a chain
    // matters only when two of them set the same field, as perc() and env() do; then the last one
    // wins.
    Part p;
    // Length is fixed here, before any setter runs, because perc(), bell() and swell() work out
    // their envelopes from it. The volume of 0.6 holds for every tone without vol().
    P(Wave wave, double hz, double length) {
        p.wave = wave;
        p.startHz = hz;
        p.length = length;
        p.volume = 0.6;
    }
    // Sets the pitch the tone glides to by its end. A chain without to() leaves endHz at the
    // default Part gives it.
    P& to(double hz) { return p.endHz = hz, *this; }
    // Start time within the recipe, in seconds. Tones without at() are meant to sound together
    // from the beginning.
    P& at(double seconds) { return p.at = seconds, *this; }
    P& vol(double v) { return p.volume = v, *this; }
    // Attack, decay, sustain level, release. The shapes below fill these from the length: perc()
    // on a 0.2 s tone gives 0.002, 0.1, 0.2 and 0.09, so the three times add up to 0.192 s and fit
    // inside the tone.
    P& env(double a, double d, double s, double r) { return p.envelope = {a, d, s, r}, *this; }
    // A struck sound: a sharp attack dying away over the part.
    P& perc() { return env(0.002, p.length * 0.5, 0.2, p.length * 0.45); }
    // A bell: a sharp attack and a long ring.
    P& bell() { return env(0.002, 0.04, 0.55, p.length * 0.8); }
    // A breath: swells in and out.
    P& swell() { return env(p.length * 0.35, 0.05, 0.8, p.length * 0.5); }
    P& vib(double hz, double depth) { return p.vibratoHz = hz, p.vibratoDepth = depth, *this; }
    P& trem(double hz, double depth) { return p.tremoloHz = hz, p.tremoloDepth = depth, *this; }
    P& duty(double d) { return p.duty = d, *this; }
    // Picks the noise pattern. Repeated noises in one recipe take different seeds so that they do
    // not sound like copies of each other.
    P& seed(uint32_t s) { return p.seed = s, *this; }
    // Lets a chain stand directly in Add's list of parts. It copies the part out, which matters
    // because the chain works on a temporary P that is gone at the end of the statement; do not
    // keep a P& from a chain.
    operator Part() const { return p; }
};

P Sine(double hz, double len) { return P(Wave::Sine, hz, len); }
P Tri(double hz, double len) { return P(Wave::Triangle, hz, len); }
P Sq(double hz, double len) { return P(Wave::Square, hz, len); }
P Saw(double hz, double len) { return P(Wave::Saw, hz, len); }
// Noise whose value changes `hz` times a second: low is a rumble, high a hiss.
P Noise(double hz, double len) { return P(Wave::Noise, hz, len); }

// Loudness of each family, as a share of full scale: interface ticks stay quiet, blows are loud.
constexpr double kSoft = 0.32, kMid = 0.5, kLoud = 0.68;

using Recipes = std::map<Sounds, Recipe>;

// Files one recipe under its sound. The name comes from SoundClipName, the same key SoundAssets
// uses to find the clip, so the two agree without a second list of names.
void Add(Recipes& out, Sounds sound, double loudness, std::initializer_list<Part> parts) {
    Recipe r;
    r.name = std::string(SoundClipName(sound));
    r.parts = parts;
    // The vol() values set the balance between the parts; this sets the level of the finished mix.
    // Raising every vol() in a recipe equally is therefore not the way to make it louder.
    r.normalize = loudness;
    // emplace leaves an existing entry alone and reports false, so a sound added twice stops with
    // an error instead of silently keeping one of the two.
    if (!out.emplace(sound, std::move(r)).second) throw std::logic_error("two recipes for one sound");
}

// Buttons, windows and pages.
void InterfaceSounds(Recipes& r) {
    Add(r, ButtonClick, kSoft, {Sine(1900, 0.045).to(1100).perc(), Noise(9000, 0.012).vol(0.25).perc()});
    // Root, fifth and octave: 1175 is about 1.5 times 784, and 1568 is twice 784. Each bell is
    // softer than the last, from the default 0.6 to 0.5 and 0.3.
    Add(r, ButtonNextTurn, kMid,
        {Sine(784, 0.7).bell(), Sine(1175, 0.7).at(0.16).bell().vol(0.5), Sine(1568, 0.5).at(0.3).bell().vol(0.3)});
    Add(r, TrollPanelSelect, kSoft, {Sine(660, 0.07).to(990).perc(), Tri(1320, 0.05).at(0.04).perc().vol(0.3)});
    // The creak lasts 0.38 s and the thud starts at 0.34, so the two overlap by 0.04 s and are
    // heard as one movement.
    Add(r, DoorOpen, kMid,
        {Saw(150, 0.38).to(230).vib(9, 0.6).swell().vol(0.35), Sine(95, 0.12).at(0.34).to(60).perc()});
    Add(r, DoorClosed, kMid, {Sine(120, 0.16).to(55).perc(), Noise(700, 0.08).perc().vol(0.4)});
    Add(r, BookOpen, kMid,
        {Noise(6000, 0.2).swell().vol(0.35), Noise(3500, 0.1).at(0.12).perc().vol(0.3), Sine(150, 0.14).at(0.2).to(85).perc()});
    Add(r, BookClose, kMid, {Noise(4000, 0.06).perc().vol(0.3), Sine(135, 0.14).at(0.04).to(65).perc()});
    Add(r, BookNextPage, kSoft, {Noise(7000, 0.2).to(4000).swell(), Noise(2500, 0.05).at(0.16).perc().vol(0.3)});
    Add(r, BookLookPage, kSoft, {Noise(9000, 0.11).to(6000).swell().vol(0.5), Sine(1400, 0.05).at(0.08).perc().vol(0.2)});
    // Opening and closing mirror each other: here the noise rises from 2500 to 6000 and the
    // closing tone rises too, while BagCLose sends both downwards.
    Add(r, BagOpen, kSoft, {Noise(2500, 0.16).to(6000).swell(), Sine(500, 0.06).at(0.14).to(800).perc().vol(0.3)});
    Add(r, BagCLose, kSoft, {Noise(6000, 0.16).to(2200).swell(), Sine(700, 0.06).at(0.14).to(420).perc().vol(0.3)});
    // Picking up glides upwards and putting down glides downwards, so the two can be told apart by
    // direction alone.
    Add(r, CellPickUp, kSoft, {Sine(780, 0.05).to(1250).perc()});
    Add(r, CellPutDown, kSoft, {Sine(950, 0.06).to(480).perc(), Noise(1800, 0.03).at(0.03).perc().vol(0.3)});
    Add(r, SwitchOnAction, kSoft, {Sq(2400, 0.012).perc().vol(0.2), Sine(1320, 0.3).at(0.02).bell(), Sine(1980, 0.2).at(0.06).bell().vol(0.3)});
}

// The Vorlins: voices, steps, blows, meals.
void VorlinSounds(Recipes& r) {
    // Two glides form one call: the second starts at 0.1 s and 440 Hz, just where the first ends.
    // If you change the first one's length or end pitch, move the second one's at() and start
    // pitch with it. TrollVoicePressWarrior joins at 0.12 s and 240 Hz, TrollPressPrincess at 0.14
    // s and 880 Hz.
    Add(r, TrollVoicePressFinder, kMid,
        {Tri(330, 0.1).to(440).vib(7, 0.3).env(0.01, 0.03, 0.8, 0.04), Tri(440, 0.14).at(0.1).to(370).vib(7, 0.4).env(0.005, 0.03, 0.8, 0.08),
         Sq(660, 0.2).duty(0.25).vol(0.08).swell()});
    Add(r, TrollVoicePressWarrior, kMid,
        {Saw(170, 0.12).to(240).vib(6, 0.3).env(0.01, 0.03, 0.8, 0.04).vol(0.45), Saw(240, 0.16).at(0.12).to(190).env(0.005, 0.04, 0.7, 0.08).vol(0.45),
         Sine(120, 0.28).vol(0.3).swell()});
    // Unlike the other voices, these are separate chirps with short gaps: 0 to 0.06 s, 0.09 to
    // 0.16 s and 0.17 to 0.22 s.
    Add(r, TrollVoicePressScout, kMid,
        {Tri(560, 0.06).to(760).perc(), Tri(640, 0.07).at(0.09).to(880).perc(), Sine(1100, 0.05).at(0.17).to(1300).perc().vol(0.3)});
    Add(r, TrollPressPrincess, kMid,
        {Sine(660, 0.14).to(880).vib(6, 0.35).env(0.02, 0.03, 0.8, 0.05), Sine(880, 0.22).at(0.14).to(784).vib(6, 0.45).env(0.005, 0.05, 0.7, 0.12),
         Tri(1760, 0.3).vol(0.1).swell()});
    Add(r, TrollStep, kSoft, {Noise(450, 0.07).perc(), Sine(130, 0.09).to(70).perc().vol(0.5)});
    // Both tones fall two octaves in the same 0.9 s, 440 to 110 and 220 to 55, so they stay an
    // octave apart all the way down.
    Add(r, TrollDeath, kMid,
        {Tri(440, 0.9).to(110).vib(5, 0.5).env(0.01, 0.1, 0.7, 0.4), Sine(220, 0.9).to(55).vol(0.3).env(0.01, 0.1, 0.7, 0.4)});
    Add(r, TrollHurt, kMid, {Sq(520, 0.16).to(300).duty(0.3).vib(18, 0.8).perc().vol(0.4), Noise(1200, 0.05).perc().vol(0.3)});
    // The swing lasts 0.13 s and the two parts of the blow land together at 0.11, just before it
    // has died away.
    Add(r, TrollAttack, kLoud, {Noise(5000, 0.13).to(1500).swell().vol(0.5), Sine(170, 0.12).at(0.11).to(55).perc(), Noise(800, 0.06).at(0.11).perc().vol(0.5)});
    Add(r, TrollAttackBow, kMid,
        {Tri(240, 0.3).to(205).perc(), Sq(480, 0.05).duty(0.2).perc().vol(0.2), Noise(8000, 0.22).at(0.04).to(3000).swell().vol(0.35)});
    Add(r, TrollEat, kSoft,
        {Noise(900, 0.07).perc(), Noise(1100, 0.07).at(0.13).perc().seed(5), Noise(800, 0.08).at(0.26).perc().seed(9), Sine(300, 0.12).at(0.3).to(200).perc().vol(0.2)});
    Add(r, FightBoom, kLoud, {Noise(300, 0.35).perc(), Sine(95, 0.35).to(38).perc(), Noise(2500, 0.08).perc().vol(0.4)});
    // The main tone climbs one octave, 523 to 1046. The bells at 1568 and 2093 are about three and
    // four times 523, so they fit both ends of the climb.
    Add(r, ActionHealth, kMid,
        {Sine(523, 0.6).to(1046).trem(12, 0.4).swell().vol(0.4), Sine(1568, 0.18).at(0.2).bell().vol(0.3), Sine(2093, 0.2).at(0.35).bell().vol(0.3)});
}

// The village and its buildings.
void VillageSounds(Recipes& r) {
    // The bell is struck twice, at 0 and 0.22 s, each time with a noise tick for the hammer; the
    // second stroke leaves out the 1870 Hz overtone.
    Add(r, WorkshopOpen, kMid,
        {Sine(1250, 0.3).bell(), Sine(1870, 0.2).bell().vol(0.35), Noise(3000, 0.02).perc().vol(0.4),
         Sine(1250, 0.3).at(0.22).bell().vol(0.7), Noise(3000, 0.02).at(0.22).perc().vol(0.3)});
    Add(r, TreeOpen, kMid,
        {Noise(7000, 0.5).swell().vol(0.2), Sine(523, 0.35).bell().vol(0.4), Sine(659, 0.35).at(0.1).bell().vol(0.4),
         Sine(784, 0.45).at(0.2).bell().vol(0.4)});
    Add(r, WallOpen, kMid, {Sine(320, 0.06).to(210).perc(), Noise(900, 0.04).perc().vol(0.4), Sine(300, 0.06).at(0.13).to(200).perc()});
    Add(r, MarketOpen, kMid,
        {Sine(2100, 0.18).bell().vol(0.4), Sine(2650, 0.16).at(0.06).bell().vol(0.35), Sine(3150, 0.15).at(0.13).bell().vol(0.3),
         Sine(2400, 0.2).at(0.2).bell().vol(0.3), Noise(9000, 0.25).swell().vol(0.12)});
    Add(r, FarmOpen, kMid,
        {Tri(392, 0.14).perc(), Tri(523, 0.14).at(0.13).perc(), Tri(659, 0.22).at(0.26).bell(),
         Sine(2500, 0.05).at(0.35).to(3300).perc().vol(0.25), Sine(2700, 0.05).at(0.43).to(3500).perc().vol(0.25)});
    // A major chord climbed in steps of 0.12 s. Each step lasts 0.15 s and so runs 0.03 s into the
    // next; the top note, an octave above the first, starts at 0.36 and rings on.
    Add(r, BuildingUpgrade, kMid,
        {Tri(523, 0.15).perc(), Tri(659, 0.15).at(0.12).perc(), Tri(784, 0.15).at(0.24).perc(), Tri(1046, 0.45).at(0.36).bell(),
         Sine(1568, 0.4).at(0.36).bell().vol(0.25)});
    Add(r, OpenVillage, kMid, {Tri(523, 0.5).bell(), Tri(784, 0.5).at(0.05).bell().vol(0.5), Sine(1046, 0.4).at(0.1).bell().vol(0.3)});
    Add(r, OpenMap, kMid, {Noise(1800, 0.4).to(5000).swell().vol(0.4), Sine(330, 0.3).at(0.1).to(495).swell().vol(0.3)});
    Add(r, MarketDeal, kMid, {Sine(1568, 0.3).bell(), Sine(2093, 0.35).at(0.1).bell(), Noise(8000, 0.08).perc().vol(0.25)});
    Add(r, BuildingCrash, kLoud,
        {Noise(250, 0.7).perc(), Sine(80, 0.5).to(35).perc(), Noise(1500, 0.15).at(0.1).perc().vol(0.5).seed(3),
         Noise(600, 0.2).at(0.3).perc().vol(0.5).seed(7)});
}

// Crafting, levels, the map and its events.
void WorldSounds(Recipes& r) {
    Add(r, CraftBoom, kLoud, {Noise(1200, 0.4).to(300).perc(), Sine(210, 0.4).to(50).perc(), Sine(1800, 0.2).bell().vol(0.2)});
    Add(r, CraftBegin, kMid, {Sine(1000, 0.25).to(2000).trem(20, 0.5).swell(), Sine(3000, 0.12).at(0.2).bell().vol(0.3)});
    // Three square steps start 0.15 s apart and last 0.16 s, which leaves no gap between them. At
    // 0.45 s three triangle bells enter together as the closing chord, so their at() values must
    // stay equal.
    Add(r, NewLevel, kMid,
        {Sq(392, 0.16).duty(0.35).perc().vol(0.35), Sq(523, 0.16).at(0.15).duty(0.35).perc().vol(0.35),
         Sq(659, 0.16).at(0.3).duty(0.35).perc().vol(0.35), Tri(784, 0.7).at(0.45).bell(), Tri(1046, 0.7).at(0.45).bell().vol(0.5),
         Tri(523, 0.7).at(0.45).bell().vol(0.4)});
    // Two chops, at 0 and 0.17 s. The second is slightly lower and has its own noise seed, so it
    // does not sound like a replay of the first.
    Add(r, TakeHack, kMid, {Noise(1500, 0.06).perc(), Sine(260, 0.08).to(120).perc(), Noise(1400, 0.06).at(0.17).perc().seed(4),
                            Sine(240, 0.08).at(0.17).to(110).perc()});
    Add(r, TakeHand, kSoft, {Sine(480, 0.07).to(720).perc(), Noise(3000, 0.08).swell().vol(0.25)});
    Add(r, TakeFromWater, kMid, {Sine(280, 0.12).to(950).perc(), Noise(5000, 0.25).at(0.05).swell().vol(0.3), Sine(600, 0.06).at(0.2).to(1100).perc().vol(0.4)});
    Add(r, TakePick, kMid, {Sq(1500, 0.03).perc().vol(0.3), Noise(5000, 0.05).perc().vol(0.4), Sq(1400, 0.03).at(0.15).perc().vol(0.3),
                            Noise(5000, 0.05).at(0.15).perc().vol(0.4).seed(6)});
    Add(r, Web, kMid, {Saw(210, 0.4).to(150).trem(14, 0.6).swell().vol(0.4), Noise(600, 0.3).trem(10, 0.5).swell().vol(0.2)});
    Add(r, WebRemove, kMid, {Noise(7000, 0.25).to(1200).perc(), Saw(300, 0.15).to(600).perc().vol(0.2)});
    // Three bells climbing 0.1 s apart. EventBad goes the other way, falling from 330 to 220 with
    // steps of 0.2 s, so good and bad news differ in both direction and pace.
    Add(r, EventGood, kMid, {Sine(1046, 0.3).bell(), Sine(1318, 0.3).at(0.1).bell(), Sine(1568, 0.45).at(0.2).bell()});
    Add(r, EventBad, kMid, {Tri(330, 0.25).perc(), Tri(262, 0.25).at(0.2).perc(), Tri(220, 0.5).at(0.4).env(0.005, 0.1, 0.5, 0.3)});
    Add(r, ActionClearFog, kMid, {Noise(2500, 0.5).to(8000).swell().vol(0.35), Sine(400, 0.45).to(1200).swell().vol(0.3)});
    // Four bells enter 0.12 s apart, the last at 0.36 s, over a noise swell and a low falling tone
    // that both start at once and last 0.5 s.
    Add(r, TQOpen, kLoud,
        {Noise(4000, 0.5).to(9000).swell().vol(0.3), Sine(523, 0.6).bell().vol(0.4), Sine(784, 0.6).at(0.12).bell().vol(0.4),
         Sine(1046, 0.6).at(0.24).bell().vol(0.4), Sine(1568, 0.7).at(0.36).bell().vol(0.3), Sine(90, 0.5).to(45).perc().vol(0.4)});
}

// Each enemy kind's steps, victory, death and meal. A kind shares one voice across its four
// sounds, so the player can tell who moves without looking.
void EnemySounds(Recipes& r) {
    // Spiders: dry high clicks and chitters.
    Add(r, SpiderStep, kSoft, {Sq(3000, 0.015).perc(), Sq(2600, 0.015).at(0.05).perc(), Sq(3200, 0.015).at(0.1).perc()});
    Add(r, SpiderWin, kMid, {Sq(900, 0.3).duty(0.2).trem(30, 0.8).swell().vol(0.3), Sine(1200, 0.2).at(0.1).to(1600).perc().vol(0.3)});
    Add(r, SpiderDeath, kMid, {Sq(1400, 0.45).to(300).duty(0.2).vib(20, 0.6).perc().vol(0.35), Noise(3000, 0.1).perc().vol(0.3)});
    Add(r, SpiderEat, kMid, {Noise(2200, 0.06).perc(), Noise(2600, 0.06).at(0.09).perc().seed(3), Sq(700, 0.12).at(0.18).duty(0.2).trem(25, 0.7).perc().vol(0.2)});
    // Ants: tiny ticks and pops.
    Add(r, AntStep, kSoft, {Sine(2200, 0.012).perc(), Sine(2400, 0.012).at(0.035).perc(), Sine(2100, 0.012).at(0.07).perc(), Sine(2300, 0.012).at(0.105).perc()});
    Add(r, AntWin, kMid, {Sq(1300, 0.08).duty(0.15).perc().vol(0.3), Sq(1700, 0.1).at(0.09).duty(0.15).perc().vol(0.3)});
    Add(r, AntDeath, kMid, {Sine(1600, 0.08).to(300).perc(), Noise(4000, 0.04).perc().vol(0.3)});
    Add(r, AntEat, kSoft, {Noise(3500, 0.03).perc(), Noise(3500, 0.03).at(0.06).perc().seed(2), Noise(3500, 0.03).at(0.12).perc().seed(8)});
    // Bees: a buzz that rises, falls or slurps.
    Add(r, BeeStep, kSoft, {Saw(220, 0.3).vib(28, 0.5).swell().vol(0.35)});
    // The buzz is a saw wave with fast vibrato, as in the bee's other sounds; only the glide tells
    // the outcome, rising from 230 to 380 here and falling from 300 to 90 in BeeDeath.
    Add(r, BeeWin, kMid, {Saw(230, 0.45).to(380).vib(30, 0.6).swell().vol(0.4)});
    Add(r, BeeDeath, kMid, {Saw(300, 0.55).to(90).vib(30, 0.8).env(0.01, 0.05, 0.8, 0.3).vol(0.4)});
    Add(r, BeeEat, kMid, {Saw(240, 0.25).vib(28, 0.5).swell().vol(0.3), Sine(400, 0.15).at(0.2).to(900).perc().vol(0.4)});
    // Scorpions: low clacks and snaps.
    Add(r, ScorpionStep, kSoft, {Noise(1200, 0.03).perc(), Sine(500, 0.03).perc().vol(0.3), Noise(1100, 0.03).at(0.09).perc().seed(4)});
    // The same snap twice, 0.12 s apart, with only the noise seed changed.
    Add(r, ScorpionWin, kMid, {Noise(4000, 0.03).perc(), Sine(900, 0.04).to(600).perc(), Noise(4000, 0.03).at(0.12).perc().seed(5),
                               Sine(900, 0.04).at(0.12).to(600).perc()});
    Add(r, ScorpionDeath, kMid, {Saw(150, 0.6).to(60).vib(8, 0.4).env(0.01, 0.1, 0.6, 0.35).vol(0.4), Noise(500, 0.3).perc().vol(0.3)});
    Add(r, ScorpionEat, kMid, {Noise(500, 0.08).perc(), Noise(650, 0.08).at(0.12).perc().seed(6), Sine(180, 0.1).at(0.2).to(110).perc().vol(0.4)});
    // Snow spiders: icy tinkles and shatters.
    Add(r, SnowSpiderStep, kSoft, {Sine(3600, 0.05).bell().vol(0.4), Sine(4200, 0.05).at(0.06).bell().vol(0.3)});
    // The second tinkle is 1.5 times the first, 3900 against 2600, and enters 0.08 s later.
    // SnowSpiderDeath starts its tones at the same ratio, 4500 to 3000.
    Add(r, SnowSpiderWin, kMid, {Sine(2600, 0.25).trem(24, 0.6).bell(), Sine(3900, 0.2).at(0.08).bell().vol(0.4)});
    Add(r, SnowSpiderDeath, kMid, {Noise(9000, 0.35).perc(), Sine(3000, 0.3).to(1500).bell().vol(0.4), Sine(4500, 0.2).at(0.05).bell().vol(0.3)});
    Add(r, SnowSpiderEat, kMid, {Noise(6000, 0.05).perc(), Sine(3300, 0.1).bell().vol(0.3), Noise(6000, 0.05).at(0.11).perc().seed(9)});
}

}  // namespace

// Gives one recipe for each sound except None, in enum order whatever the order of the Add calls.
// Throws std::logic_error when a sound has no recipe or has two.
std::vector<eng::synth::Recipe> SoundEffectRecipes() {
    Recipes recipes;
    InterfaceSounds(recipes);
    VorlinSounds(recipes);
    VillageSounds(recipes);
    WorldSounds(recipes);
    EnemySounds(recipes);
    std::vector<Recipe> out;
    for (int n = 0; n < kSoundsCount; ++n) {
        auto sound = static_cast<Sounds>(n);
        if (sound == Sounds::None) continue;
        auto it = recipes.find(sound);
        if (it == recipes.end()) throw std::logic_error("no recipe for sound " + std::to_string(n));
        // The map is local and each sound is visited once, so its recipe can be moved out instead
        // of copied.
        out.push_back(std::move(it->second));
    }
    return out;
}

// Renders every effect on the spot, in the order of SoundEffectRecipes, so clip i belongs to
// recipe i. A caller should keep the result, since each call synthesises everything again.
std::vector<eng::PcmClip> SoundEffectClips() {
    std::vector<eng::PcmClip> clips;
    for (const Recipe& r : SoundEffectRecipes()) clips.push_back(eng::synth::Render(r));
    return clips;
}
