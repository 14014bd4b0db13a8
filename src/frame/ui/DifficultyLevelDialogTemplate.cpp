// The object template of the difficulty dialog: the three preset buttons, the text of the chosen
// preset, the turn-check option (settings mode), the start button (new-game mode), the close
// button and two hidden controls in the panel's left corners.
#include "engine/ui_builder.h"
#include "frame/ui/DifficultyLevelDialog.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

namespace {

// Positions are measured from the panel's middle, so its edges lie at x -440 and 440, y -290 and
// 290.
constexpr Vec2 kPanel{880, 580};

// Builds one preset button and the changer that lights it. It starts with the passive picture; the
// dialog's UpdateView sets the real look once the selected preset is known.
DifficultyLevelChanger* PresetButton(GameObject* panel, const char* name, float x, const char* key, std::function<void()> onClick) {
    Button* button = style::KeyButton(panel, name, {x, 92}, {250, 96}, "UI/Dialog/PresetOff", key, 26, std::move(onClick));
    auto* changer = button->gameObject()->AddComponent<DifficultyLevelChanger>();
    changer->imageActive = "UI/Dialog/PresetOn";
    changer->imagePassive = "UI/Dialog/PresetOff";
    changer->colorTextActive = style::kInk;
    changer->colorTextPassive = Color::Hex(0x8a6a48);
    changer->image = button->image();
    // Relies on KeyButton naming its label child "Text"; the result of Find is used without a
    // test.
    changer->text = button->gameObject()->Find("Text")->GetComponent<Label>();
    return changer;
}

}  // namespace

GameObject* DifficultyLevelDialog::MakeTemplate(Scene& scene, GameObject* parent) {
    style::WindowFrame frame = style::MakeWindowFrame(scene, parent, "DifficultyLevelDialog", kPanel, "LABEL_DifChose_Title");
    GameObject* root = frame.root;
    GameObject* panel = frame.panel;
    auto* dialog = root->AddComponent<DifficultyLevelDialog>();
    dialog->smoothlyShowControl = frame.fade;
    dialog->localizator = frame.localizator;
    style::KeyText(panel, "Subtitle", {0, 170}, {700, 40}, "LABEL_DifChose_Description", 20, style::kInkSoft);

    // At 250 wide and 268 apart the three buttons leave gaps of 18 and reach x -393 and 393,
    // inside the panel. The callbacks hold the bare dialog pointer, which is a component of the
    // same root as the buttons.
    dialog->buttonCasual = PresetButton(panel, "ButtonCasual", -268, "LABEL_DifChose_Casual", [dialog] { dialog->SwitchCasual(); });
    dialog->buttonNormal = PresetButton(panel, "ButtonNormal", 0, "LABEL_DifChose_Normal", [dialog] { dialog->SwitchNormal(); });
    dialog->buttonHard = PresetButton(panel, "ButtonHard", 268, "LABEL_DifChose_Hard", [dialog] { dialog->SwitchHard(); });

    ui::Picture(panel, "DescriptionBg", {0, -46}, {760, 150}, "UI/Dialog/TextField");
    // Starts empty because UpdateView writes the selected preset's description here. The text area
    // is 30 narrower than its background on each side.
    Label* descr = ui::Text(panel, "Description", {0, -46}, {700, 130}, "", 21, style::kInk);
    dialog->levelDescr = descr;

    // Settings mode: the turn check.
    Button* row = style::HiddenButton(panel, "Options", {0, -190}, {700, 70}, [dialog] { dialog->SwitchCheckVorlinOnTurn(); });
    // The whole row is the button, so a tap on the text flips the option too, and switching this
    // one object hides the tick and the text with it.
    dialog->options = row->gameObject();
    // The tick spans x -340 to -280 and the text begins at -270, leaving 10 between them.
    Image* tick = ui::Picture(row->gameObject(), "Tick", {-310, 0}, {60, 60}, "UI/Dialog/CheckOn");
    auto* option = row->gameObject()->AddComponent<DifficultyLevelOption>();
    option->imageActive = "UI/Dialog/CheckOn";
    option->imagePassive = "UI/Dialog/CheckOff";
    option->image = tick;
    dialog->optionCheckVorlinOnTurn = option;
    style::KeyText(row->gameObject(), "Text", {40, 0}, {620, 64}, "LABEL_DifChose_CheckVorlinsTurn", 22, style::kInk,
                   TextAlign::Left);

    // New-game mode: the start.
    dialog->buttonConfirm = style::KeyButton(panel, "ButtonConfirm", {0, -196}, {360, 100}, "UI/Buttons/Green",
                                             "BUTTON_START_GAME", 30, [dialog] { dialog->StartGame(); })
                                ->gameObject();

    // The centre is at (404, 254); with a half size of 42 the button reaches 6 past the panel's
    // edges.
    style::IconButton(panel, "ButtonClose", {kPanel.x / 2 - 36, kPanel.y / 2 - 36}, {84, 84}, "UI/Icons/Close",
                      [dialog] { dialog->Close(); });
    // Centred at (-395, 245) and 90 wide, this control fits exactly into its corner; the next one
    // mirrors it at y -245.
    style::HiddenButton(panel, "Fix", {-kPanel.x / 2 + 45, kPanel.y / 2 - 45}, {90, 90}, [dialog] { dialog->FixLevel(); });
    style::HiddenButton(panel, "SaveSimple", {-kPanel.x / 2 + 45, -kPanel.y / 2 + 45}, {90, 90},
                        [dialog] { dialog->SaveSimple(); });
    return root;
}
