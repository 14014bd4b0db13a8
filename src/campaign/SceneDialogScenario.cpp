/*
 * Builds the campaign's spoken scenes as data and hands them out by number. The constructor runs
 * one builder function per dialog; each builder makes an empty SceneDialog, wraps its lines
 * through the Line helpers and adds them in story order. GetDialog then returns a stored dialog by
 * its zero-based position, so a builder's place in the constructor's list, not the number in its
 * name, decides which number fetches it. The dialogs are built once per SceneDialogScenario and
 * shared with callers, so a change made to a fetched dialog is seen by the next caller too.
 */
#include "campaign/SceneDialogScenario.h"

#include "campaign/DialogScripts.h"

// Every line of every dialog, exactly as the story is told: speaker, text key, mood, command and
// its delay in seconds, and whether the portrait leaves after the line.
namespace {

using P = SceneDialogPartyKinds;
using E = SceneDialogEmotions;
using L = LocalStrings;

// Shortest form, for a line with no stated mood; the message constructor that takes no mood
// settles it. The parameter type turns a bare nullptr into an empty script pointer before it is
// forwarded. The overloads are told apart by argument count and by whether the third argument is a
// mood or a script, so Line(P::Scout, key, nullptr, 0.0f) lands here.
std::unique_ptr<SceneDialogMessage> Line(P party, L key, std::unique_ptr<IMessageScript> script, float delay) {
    return std::make_unique<SceneDialogMessage>(party, key, std::move(script), delay);
}
// Takes the mood between the key and the script. The script arrives by value and is moved on, so
// ownership passes to the message and one script object can't serve two lines. Nothing is said
// about hiding the portrait, which leaves that choice to the message constructor.
std::unique_ptr<SceneDialogMessage> Line(P party, L key, E mood, std::unique_ptr<IMessageScript> script, float delay) {
    return std::make_unique<SceneDialogMessage>(party, key, mood, std::move(script), delay);
}
// The one form that can ask for the portrait to leave, and it needs a mood: no overload accepts
// the flag on a line without one. GetDialog26 and GetDialog34 use it, and they pass true wherever
// they do; lines that keep the portrait go through the shorter forms.
std::unique_ptr<SceneDialogMessage> Line(P party, L key, E mood, std::unique_ptr<IMessageScript> script, float delay,
                                         bool hideAfterShow) {
    return std::make_unique<SceneDialogMessage>(party, key, mood, std::move(script), delay, hideAfterShow);
}

// Stored at index 0, so GetDialog(0) returns it. The text keys carry dialog and line number,
// DIALOG_L1S3 being the third line of dialog 1, and the calls follow that numbering; keep both in
// step when a line is inserted or moved. Only keys are handed over, so no text is looked up while
// the dialogs are being built.
std::shared_ptr<SceneDialog> GetDialog1() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L1S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L1S2, nullptr, 0.0f));
    // Three lines in a row carry a script, each with a delay of 1.2 seconds and each with a fresh
    // script object of its own.
    d->AddMessage(Line(P::Finder, L::DIALOG_L1S3, std::make_unique<MessageScriptL1ShowHouse>(), 1.2f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L1S4, std::make_unique<MessageScriptL1ShowScout>(), 1.2f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L1S5, std::make_unique<MessageScriptL1ShowBarracks>(), 1.2f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L1S6, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L1S7, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L1S8, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L1S9, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L1S10, nullptr, 0.0f));
    // The closing script waits 120 seconds, two full minutes, against 1.2 seconds for the three
    // above. The last line of GetDialog2 uses the same long delay.
    d->AddMessage(Line(P::Scout, L::DIALOG_L1S11, E::Joy, std::make_unique<MessageScriptL1ShowMapMarker>(), 120.0f));
    return d;
}

// Four lines, with scripts on the first and the last and plain talk between them. The two delays
// are at opposite ends of the range used in this campaign: zero for the opening script, 120
// seconds for the closing one.
std::shared_ptr<SceneDialog> GetDialog2() {
    auto d = std::make_shared<SceneDialog>();
    // A delay of zero next to a real script means no wait before it; next to nullptr, as on the
    // following line, the zero has no command to hold back.
    d->AddMessage(Line(P::Finder, L::DIALOG_L2S1, std::make_unique<MSLevel2ShowAcorn>(), 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L2S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L2S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L2S4, std::make_unique<MSLevel2ShowAttentionOnClock>(), 120.0f));
    return d;
}

// The Wizard speaks for the first time here, on the second line. The three scripts don't share one
// delay: the two from the MSL3 classes wait half a second, while MSLevel3ShowStone waits none.
std::shared_ptr<SceneDialog> GetDialog3() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L3S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L3S2, E::Joy, std::make_unique<MSL3ShowVillage>(), 0.5f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L3S3, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L3S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L3S5, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L3S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L3S7, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L3S8, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L3S9, E::Fear, nullptr, 0.0f));
    // The last two lines both carry scripts, on messages of their own, so each script keeps its
    // own speaker, text and delay. Merging or swapping the lines would change which text goes with
    // which script.
    d->AddMessage(Line(P::Scout, L::DIALOG_L3S10, std::make_unique<MSLevel3ShowStone>(), 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L3S11, std::make_unique<MSL3ShowWorkShop>(), 0.5f));
    return d;
}

// Eight lines with a single script, attached to the Scout's fifth line with a half-second delay.
// The remaining seven pass nullptr, so they are text and portrait alone.
std::shared_ptr<SceneDialog> GetDialog4() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Finder, L::DIALOG_L4S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L4S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L4S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L4S4, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L4S5, std::make_unique<MSL4ShowBook>(), 0.5f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L4S6, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L4S7, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L4S8, E::Fear, nullptr, 0.0f));
    return d;
}

// Talk from start to end: no line has a script. The closing line is also the one line here without
// a mood, so it uses the four-argument Line form while the other seven use the five-argument one.
std::shared_ptr<SceneDialog> GetDialog5() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Finder, L::DIALOG_L5S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L5S2, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L5S3, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L5S4, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L5S5, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L5S6, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L5S7, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L5S8, nullptr, 0.0f));
    return d;
}

// Holds the last script with a delay above zero. From GetDialog7 onwards the scripts are all given
// a delay of zero.
std::shared_ptr<SceneDialog> GetDialog6() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L6S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L6S2, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L6S3, nullptr, 0.0f));
    // No mood is stated, so the script takes the third place in the call. Adding a mood later
    // means putting it before the script, which selects the other overload.
    d->AddMessage(Line(P::Wizard, L::DIALOG_L6S4, std::make_unique<MSL6ShowScorpion>(), 0.5f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L6S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L6S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L6S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L6S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L6S9, E::Fear, nullptr, 0.0f));
    return d;
}

// Eight lines for the Wizard, the Scout and the Finder; the Warrior has none. The first three
// lines share the Fear mood, yet it is written out on each call, because a mood belongs to one
// message and isn't carried over to the next.
std::shared_ptr<SceneDialog> GetDialog7() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Wizard, L::DIALOG_L7S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L7S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L7S3, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L7S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L7S5, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L7S6, E::Joy, nullptr, 0.0f));
    // Mood and script on the same line: both are stored in the one message, and the zero delay
    // applies to the script.
    d->AddMessage(Line(P::Finder, L::DIALOG_L7S7, E::Sadness, std::make_unique<MSL7ShowWall>(), 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L7S8, E::Fear, nullptr, 0.0f));
    return d;
}

// Eight lines without scripts, so the scene can be reworded or reordered without touching any
// command. The Wizard has a single line, the seventh.
std::shared_ptr<SceneDialog> GetDialog8() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L8S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L8S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L8S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L8S4, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L8S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L8S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L8S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L8S8, nullptr, 0.0f));
    return d;
}

// Ten lines shared by the Finder, the Scout and the Warrior; the Wizard is silent. Its one script
// comes early, on the fourth line, and the six lines after it are plain talk.
std::shared_ptr<SceneDialog> GetDialog9() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L9S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L9S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L9S3, nullptr, 0.0f));
    // This is the last script before a long stretch without any: GetDialog10 to GetDialog19 attach
    // none, and the next one is in GetDialog20.
    d->AddMessage(Line(P::Finder, L::DIALOG_L9S4, std::make_unique<MSL9ShowFarm>(), 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L9S5, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L9S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L9S7, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L9S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L9S9, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L9S10, E::Joy, nullptr, 0.0f));
    return d;
}

// The first six lines alternate between the Scout and the Wizard; the Finder, the Warrior and the
// Wizard then close with one line each. Stored at index 9, so asking for number 10 yields
// GetDialog11 instead.
std::shared_ptr<SceneDialog> GetDialog10() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L10S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L10S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L10S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L10S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L10S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L10S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L10S7, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L10S8, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L10S9, E::Joy, nullptr, 0.0f));
    return d;
}

// Eleven lines, with the Wizard taking every even one up to the sixth and then the closing
// eleventh. The Scout speaks once, on the third line. Three lines state no mood: the seventh, the
// ninth and the last.
std::shared_ptr<SceneDialog> GetDialog11() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L11S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L11S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L11S3, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L11S4, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L11S5, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L11S6, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L11S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L11S8, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L11S9, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L11S10, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L11S11, nullptr, 0.0f));
    return d;
}

// Eight lines without the Wizard. The three moodless lines stand together as the fifth to the
// seventh, so the scene is calm in the middle and has a stated mood on both sides of it.
std::shared_ptr<SceneDialog> GetDialog12() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Finder, L::DIALOG_L12S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L12S2, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L12S3, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L12S4, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L12S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L12S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L12S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L12S8, E::Joy, nullptr, 0.0f));
    return d;
}

// Eleven lines, the last five of which all state a mood: Anger, Fear, Sadness and then Anger
// twice. The two closing Anger lines belong to different speakers, so the mood has to be given to
// both.
std::shared_ptr<SceneDialog> GetDialog13() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L13S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L13S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L13S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L13S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L13S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L13S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L13S7, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L13S8, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L13S9, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L13S10, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L13S11, E::Anger, nullptr, 0.0f));
    return d;
}

// Sixteen lines, mostly an exchange between the Scout and the Wizard. The Finder speaks once, on
// the second line, and the Warrior twice, on the ninth and the eleventh. Only four lines state a
// mood, so most calls use the shortest Line form.
std::shared_ptr<SceneDialog> GetDialog14() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L14S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L14S9, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S10, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L14S11, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S12, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S13, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S14, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L14S15, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L14S16, nullptr, 0.0f));
    return d;
}

// The shortest dialog, with three lines, one each for the Warrior, the Wizard and the Finder. A
// dialog has no fixed length: the count is simply the number of AddMessage calls.
std::shared_ptr<SceneDialog> GetDialog15() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L15S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L15S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L15S3, nullptr, 0.0f));
    return d;
}

// Brings in the Trader, who has the first, third and fifth of its seven lines and isn't heard
// again until GetDialog26. A new speaker kind also needs a row in SceneDialogPartyDictionary, or
// GetParty returns nullptr for it.
std::shared_ptr<SceneDialog> GetDialog16() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Trader, L::DIALOG_L16S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L16S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L16S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L16S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L16S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L16S6, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L16S7, nullptr, 0.0f));
    return d;
}

// Fifteen lines for the Scout, the Wizard and the Warrior; the Finder has none. The Scout's moods
// change along the way, with Sadness on the third, seventh and ninth lines and Joy on the
// fourteenth.
std::shared_ptr<SceneDialog> GetDialog17() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S3, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L17S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S7, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S8, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S9, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L17S10, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S12, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S13, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L17S14, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L17S15, nullptr, 0.0f));
    return d;
}

// A strict two-hander: the Scout has the odd lines and the Wizard the even ones, twelve in all.
// Inserting a single line would break the alternation and shift the meaning of every later key
// number, so additions fit best in pairs or at the end.
std::shared_ptr<SceneDialog> GetDialog18() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S7, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S9, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S10, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L18S11, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L18S12, nullptr, 0.0f));
    return d;
}

// Nine lines that move from Joy on the first two to Fear on the last two. The Wizard has one line,
// next to last. It closes the run of ten dialogs that hold nothing but speech.
std::shared_ptr<SceneDialog> GetDialog19() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L19S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L19S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L19S3, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L19S4, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L19S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L19S6, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L19S7, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L19S8, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L19S9, E::Fear, nullptr, 0.0f));
    return d;
}

// Scripts return here, on two lines that are separated by one plain line. They belong to different
// speakers, the Warrior and the Finder, and neither has a delay.
std::shared_ptr<SceneDialog> GetDialog20() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L20S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L20S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L20S3, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L20S4, E::Sadness, nullptr, 0.0f));
    // The order matters for the pair of scripts: MSL20ShowSpider is attached two lines ahead of
    // MSL20ShowSlug. Moving either line takes its script along, since the message owns it.
    d->AddMessage(Line(P::Warrior, L::DIALOG_L20S5, E::Anger, std::make_unique<MSL20ShowSpider>(), 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L20S6, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L20S7, E::Sadness, std::make_unique<MSL20ShowSlug>(), 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L20S8, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L20S9, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L20S10, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L20S11, E::Anger, nullptr, 0.0f));
    return d;
}

// The first dialog with the two peasants and with Winterella, thirteen lines in all. Four of them
// carry scripts, tied as the first in GetDialog1 with the largest number up to this point. The
// peasants next speak in GetDialog31.
std::shared_ptr<SceneDialog> GetDialog21() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Finder, L::DIALOG_L21S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L21S2, nullptr, 0.0f));
    // The script for the female peasant is attached to the Scout's line, just before she speaks
    // for the first time. The scripts for the male peasant and for Winterella are instead attached
    // to those speakers' own first lines.
    d->AddMessage(Line(P::Scout, L::DIALOG_L21S3, std::make_unique<MSL21ShowFemale>(), 0.0f));
    d->AddMessage(Line(P::PeasantFemale, L::DIALOG_L21S4, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::PeasantMale, L::DIALOG_L21S5, E::Fear, std::make_unique<MSL21ShowMale>(), 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L21S6, E::Joy, std::make_unique<MSL21ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L21S7, E::Fear, nullptr, 0.0f));
    // Winterella's second script in this scene. The first is on her opening line, so the sixth
    // line must stay ahead of the eighth for the two to be attached in this order.
    d->AddMessage(Line(P::Winterella, L::DIALOG_L21S8, E::Anger, std::make_unique<MSL21FrozeSectors>(), 0.0f));
    d->AddMessage(Line(P::PeasantFemale, L::DIALOG_L21S9, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L21S10, nullptr, 0.0f));
    d->AddMessage(Line(P::PeasantFemale, L::DIALOG_L21S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L21S12, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L21S13, E::Joy, nullptr, 0.0f));
    return d;
}

// Nineteen lines. The opening seven are Winterella against the Warrior and, at the end, the
// Wizard; after her last line, the seventh, the remaining twelve belong to the four companions.
std::shared_ptr<SceneDialog> GetDialog22() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Winterella, L::DIALOG_L22S1, E::Joy, std::make_unique<MSL22ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L22S2, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L22S3, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L22S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L22S5, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L22S6, E::Joy, nullptr, 0.0f));
    // Attached to Winterella's final line here, so the twelve lines that follow come after
    // MSL22SpawnEnemies in the dialog. Placing it later would move it behind part of the
    // companions' talk.
    d->AddMessage(Line(P::Winterella, L::DIALOG_L22S7, E::Sadness, std::make_unique<MSL22SpawnEnemies>(), 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L22S8, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L22S9, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L22S10, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L22S11, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L22S12, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L22S13, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L22S14, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L22S15, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L22S16, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L22S17, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L22S18, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L22S19, E::Fear, nullptr, 0.0f));
    return d;
}

// Sixteen lines with a single script, on the first. Winterella has five of the first ten lines and
// then falls silent; the last six are for the companions alone and end in three lines of Anger
// from three speakers.
std::shared_ptr<SceneDialog> GetDialog23() {
    auto d = std::make_shared<SceneDialog>();
    // No mood is given here, unlike the matching opening line of GetDialog22, so this call
    // resolves to the four-argument form.
    d->AddMessage(Line(P::Winterella, L::DIALOG_L23S1, std::make_unique<MSL23ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L23S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L23S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L23S4, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L23S5, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L23S6, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L23S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L23S8, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L23S9, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Winterella, L::DIALOG_L23S10, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L23S11, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L23S12, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L23S13, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L23S14, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L23S15, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L23S16, E::Anger, nullptr, 0.0f));
    return d;
}

// Ten lines, and the last dialog that uses the kind Winterella. From GetDialog30 on she speaks as
// WinterellaDead, a separate kind with the same shown name, so a search for her lines has to cover
// both.
std::shared_ptr<SceneDialog> GetDialog24() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Winterella, L::DIALOG_L24S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L24S2, E::Anger, nullptr, 0.0f));
    // The script shares the line with Anger, Winterella's second and last line in this scene. The
    // seven lines after it hold no further scripts.
    d->AddMessage(Line(P::Winterella, L::DIALOG_L24S3, E::Anger, std::make_unique<MSL24Freeze>(), 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L24S4, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L24S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L24S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L24S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L24S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L24S9, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L24S10, nullptr, 0.0f));
    return d;
}

// Eighteen lines framed by scripts on the very first and the very last. The Princess joins here,
// on the ninth line, and from then on speaks in every later dialog.
std::shared_ptr<SceneDialog> GetDialog25() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L25S1, std::make_unique<MessageScriptL25ShowVillage>(), 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L25S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L25S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L25S4, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L25S5, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L25S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L25S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L25S8, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L25S9, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L25S10, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L25S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L25S12, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L25S13, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L25S14, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L25S15, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L25S16, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L25S17, nullptr, 0.0f));
    // The script with the Princess's name is attached to her fifth and last line of the scene, not
    // to her first one at the ninth position, so by then she has already spoken four times.
    d->AddMessage(Line(P::Princess, L::DIALOG_L25S18, E::Joy, std::make_unique<MessageScriptL25ShowPrincess>(), 0.0f));
    return d;
}

// Introduces WizardEvil, a kind apart from Wizard, with its own name key. Both speak in this
// dialog: Wizard on the first and third lines, WizardEvil on the sixth. Afterwards Wizard is
// silent until GetDialog32.
std::shared_ptr<SceneDialog> GetDialog26() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Wizard, L::DIALOG_L26S1, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L26S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L26S3, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L26S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L26S5, nullptr, 0.0f));
    // First use of the hide flag: after WizardEvil's single line here the portrait leaves, and the
    // talk goes on among the others. The sixth argument selects the longest Line form.
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L26S6, E::Anger, std::make_unique<MessageScriptL26PlaceWizard>(), 0.0f, true));
    d->AddMessage(Line(P::Scout, L::DIALOG_L26S7, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L26S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L26S9, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L26S10, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L26S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L26S12, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L26S13, nullptr, 0.0f));
    return d;
}

// Fourteen lines with WizardEvil on the first and on five later ones. All three scripts are
// attached to his lines: the first, the sixth and the thirteenth.
std::shared_ptr<SceneDialog> GetDialog27() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S1, std::make_unique<MessageScriptL27ShowMap>(), 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L27S2, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L27S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L27S5, nullptr, 0.0f));
    // Second of the three scripts. Being a separate object on a separate message, it can be moved
    // or dropped without changing the ones on the first and thirteenth lines.
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S6, E::Anger, std::make_unique<MessageScriptL27MakeWeather>(), 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L27S7, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L27S8, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S9, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L27S10, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L27S12, nullptr, 0.0f));
    // The last script is attached to the next-to-last line, so one more line, from the Princess,
    // follows it before the dialog ends.
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L27S13, E::Anger, std::make_unique<MessageScriptL27MakeWish>(), 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L27S14, E::Sadness, nullptr, 0.0f));
    return d;
}

// Seventeen lines. WizardEvil opens with his only line here, which is also his last in the whole
// campaign text; the rest is for the companions, the Princess and the Trader.
std::shared_ptr<SceneDialog> GetDialog28() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::WizardEvil, L::DIALOG_L28S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L28S2, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S3, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L28S4, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L28S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S6, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L28S7, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L28S9, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S10, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L28S11, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L28S12, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L28S13, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S14, nullptr, 0.0f));
    // The Trader's one line in this scene, and the one with the script. Two Joy lines follow it
    // and close the dialog.
    d->AddMessage(Line(P::Trader, L::DIALOG_L28S15, std::make_unique<MessageScriptL28ShowAcademy>(), 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L28S16, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L28S17, E::Joy, nullptr, 0.0f));
    return d;
}

// Eighteen lines, nearly all with a stated mood: only the thirteenth and the sixteenth leave it
// out. Those two use the four-argument form, and the thirteenth is also the one with the script.
std::shared_ptr<SceneDialog> GetDialog29() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Scout, L::DIALOG_L29S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S2, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L29S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L29S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L29S5, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S6, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L29S7, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S8, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L29S9, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L29S10, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L29S11, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L29S12, E::Fear, nullptr, 0.0f));
    // The Trader's third and last line in this scene. Five plain lines come after the script, so
    // the dialog doesn't end on it.
    d->AddMessage(Line(P::Trader, L::DIALOG_L29S13, std::make_unique<MessageScriptL29CreateStumps>(), 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S14, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L29S15, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S16, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L29S17, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L29S18, E::Joy, nullptr, 0.0f));
    return d;
}

// Twenty lines, the greatest length in this set, which GetDialog32 also reaches. The kind
// WinterellaDead makes her first appearance here, on the eighth line.
std::shared_ptr<SceneDialog> GetDialog30() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L30S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L30S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L30S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S5, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L30S6, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S7, nullptr, 0.0f));
    // The dictionary gives WinterellaDead the same name key as Winterella, so the shown name stays
    // the same while the kind differs. Using P::Winterella here would keep the name right but
    // select the wrong kind.
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L30S8, std::make_unique<MSL30ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L30S9, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L30S10, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S11, nullptr, 0.0f));
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L30S12, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L30S13, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L30S14, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L30S15, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S16, E::Joy, nullptr, 0.0f));
    // The second script of the scene, nine lines after the first, is attached to the Trader's line
    // with a Fear mood and no delay.
    d->AddMessage(Line(P::Trader, L::DIALOG_L30S17, E::Fear, std::make_unique<MessageScriptL30Tomb>(), 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L30S18, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L30S19, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L30S20, E::Joy, nullptr, 0.0f));
    return d;
}

// Eighteen lines with the widest cast: eight speaker kinds, since both peasants return beside the
// Trader, the Princess, WinterellaDead and three companions. The peasants have one line each, the
// fourteenth and the fifteenth.
std::shared_ptr<SceneDialog> GetDialog31() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Warrior, L::DIALOG_L31S1, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L31S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L31S3, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L31S4, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L31S5, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L31S6, E::Fear, nullptr, 0.0f));
    // WinterellaDead speaks just once in this scene, and the script is attached to that same line.
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L31S7, E::Anger, std::make_unique<MSL31ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L31S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L31S9, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L31S10, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L31S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L31S12, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L31S13, nullptr, 0.0f));
    d->AddMessage(Line(P::PeasantFemale, L::DIALOG_L31S14, nullptr, 0.0f));
    // The male peasant's only line here carries the second script; it states no mood, so the
    // script directly follows the text key.
    d->AddMessage(Line(P::PeasantMale, L::DIALOG_L31S15, std::make_unique<MessageScriptL31Hole>(), 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L31S16, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L31S17, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L31S18, E::Anger, nullptr, 0.0f));
    return d;
}

// Twenty lines, stored at index 31. Its text keys are numbered 32, while its two script classes
// are named MSL33, so a search by dialog number has to look for both numbers.
std::shared_ptr<SceneDialog> GetDialog32() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::Wizard, L::DIALOG_L32S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L32S2, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L32S3, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L32S4, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L32S5, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L32S6, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L32S7, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L32S8, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L32S9, E::Joy, nullptr, 0.0f));
    // Two scripts on neighbouring lines: MSL33DestroyWizard goes with the Wizard's last line here
    // and MSL33ShowWinterella with WinterellaDead's first. Keep the order, since swapping the
    // lines would swap the scripts too.
    d->AddMessage(Line(P::Wizard, L::DIALOG_L32S10, E::Sadness, std::make_unique<MSL33DestroyWizard>(), 0.0f));
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L32S11, E::Anger, std::make_unique<MSL33ShowWinterella>(), 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L32S12, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L32S13, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L32S14, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L32S15, nullptr, 0.0f));
    d->AddMessage(Line(P::Finder, L::DIALOG_L32S16, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L32S17, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L32S18, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L32S19, E::Anger, nullptr, 0.0f));
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L32S20, E::Anger, nullptr, 0.0f));
    return d;
}

// Nineteen lines, stored at index 32, directly after GetDialog32: the function numbers skip 33 but
// the list has no gap, so GetDialog(32) returns this one. Five lines set the hide flag, far more
// than in any other dialog.
std::shared_ptr<SceneDialog> GetDialog34() {
    auto d = std::make_shared<SceneDialog>();
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L34S1, E::Fear, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L34S2, E::Anger, nullptr, 0.0f));
    // WinterellaDead's second and last line: the flag makes her portrait leave while sixteen more
    // lines follow. The plain 0 for the delay converts to 0.0f.
    d->AddMessage(Line(P::WinterellaDead, L::DIALOG_L34S3, E::Anger, nullptr, 0, true));
    d->AddMessage(Line(P::Scout, L::DIALOG_L34S4, nullptr, 0.0f));
    d->AddMessage(Line(P::Trader, L::DIALOG_L34S5, nullptr, 0.0f));
    // The only script of this dialog. As in GetDialog32, its class name carries the number 33
    // although the text key says 34.
    d->AddMessage(Line(P::Wizard, L::DIALOG_L34S6, E::Anger, std::make_unique<MSL33ShowVillage>(), 0.0f));
    // The hide flag applies to one line, not to the speaker for good: the Trader's portrait leaves
    // here, yet he has the closing nineteenth line as well.
    d->AddMessage(Line(P::Trader, L::DIALOG_L34S7, E::Anger, nullptr, 0, true));
    d->AddMessage(Line(P::Princess, L::DIALOG_L34S8, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L34S9, E::Sadness, nullptr, 0.0f));
    // The Scout is hidden after this line and speaks again on the fourteenth and the sixteenth,
    // where the flag isn't set.
    d->AddMessage(Line(P::Scout, L::DIALOG_L34S10, E::Joy, nullptr, 0, true));
    d->AddMessage(Line(P::Finder, L::DIALOG_L34S11, nullptr, 0.0f));
    d->AddMessage(Line(P::Princess, L::DIALOG_L34S12, nullptr, 0.0f));
    // The Finder's last line, so hiding the portrait here is final for this dialog.
    d->AddMessage(Line(P::Finder, L::DIALOG_L34S13, E::Anger, nullptr, 0, true));
    d->AddMessage(Line(P::Scout, L::DIALOG_L34S14, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Wizard, L::DIALOG_L34S15, E::Joy, nullptr, 0.0f));
    d->AddMessage(Line(P::Scout, L::DIALOG_L34S16, E::Sadness, nullptr, 0.0f));
    d->AddMessage(Line(P::Warrior, L::DIALOG_L34S17, E::Joy, nullptr, 0.0f));
    // The Wizard's last line, and the fifth with the flag; the Trader then closes the scene
    // without it.
    d->AddMessage(Line(P::Wizard, L::DIALOG_L34S18, E::Joy, nullptr, 0, true));
    d->AddMessage(Line(P::Trader, L::DIALOG_L34S19, nullptr, 0.0f));
    return d;
}

}  // namespace

// Builds all 33 dialogs up front, with their messages and script objects, so a later GetDialog
// call is just a lookup. The builders don't depend on one another, which means their order here
// affects nothing but the index each dialog gets. Nothing here starts a script; the scripts are
// only created and handed to their messages.
SceneDialogScenario::SceneDialogScenario() {
    // The braced list works because every builder has the same signature and decays to the same
    // function pointer type; one with other parameters or another return type wouldn't compile
    // here. Append new builders at the end: inserting one in the middle raises the index of all
    // dialogs after it, so callers' numbers would fetch the wrong scenes.
    for (auto build : {GetDialog1,  GetDialog2,  GetDialog3,  GetDialog4,  GetDialog5,  GetDialog6,  GetDialog7,
                       GetDialog8,  GetDialog9,  GetDialog10, GetDialog11, GetDialog12, GetDialog13, GetDialog14,
                       GetDialog15, GetDialog16, GetDialog17, GetDialog18, GetDialog19, GetDialog20, GetDialog21,
                       GetDialog22, GetDialog23, GetDialog24, GetDialog25, GetDialog26, GetDialog27, GetDialog28,
                       GetDialog29, GetDialog30, GetDialog31, GetDialog32, GetDialog34})
        scenario.push_back(build());
}

// Returns the stored dialog itself rather than a copy, so repeated calls with the same number give
// the same object. The shared_ptr also lets a caller keep a dialog alive after the scenario is
// destroyed.
std::shared_ptr<SceneDialog> SceneDialogScenario::GetDialog(int num) const {
    // Valid numbers run from 0 to 32: 0 gives GetDialog1, 31 gives GetDialog32 and 32 gives
    // GetDialog34, while -1 and 33 give nullptr. Callers must check for that before using the
    // result. The cast keeps the comparison between signed values.
    if (num < 0 || num >= static_cast<int>(scenario.size())) return nullptr;
    return scenario[num];
}
