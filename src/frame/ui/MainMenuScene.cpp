// The main menu: the clearing with the logo, the button blocks in the middle, the switches and
// links along the bottom, the exit in the top corner and the save error at the foot.
#include "engine/ui_builder.h"
#include "frame/ui/MainMenuScreen.h"
#include "frame/ui/ShellScene.h"
#include "frame/ui/UiStyle.h"

using namespace eng;

namespace {

constexpr Vec2 kBigButton{420, 116};
constexpr Vec2 kIcon{96, 96};
constexpr float kIconsY = -286;

// The logo is laid out at a hundredth of its size and placed with scale 100, so its picture is
// 6.8 x 2.6 units; the title inside takes the scale back to 1 so the letters stay crisp.
GameObject* BuildLogo(GameObject* place) {
    GameObject* logo = ui::Node(place, "Logo", {0, 0}, {6.8f, 2.6f});
    logo->AddComponent<Image>("UI/Menu/Logo");
    logo->SetLocalScale({100, 100, 1});
    for (auto [name, offset, color] : {std::tuple{"TitleShadow", Vec2{0.03f, -0.04f}, Color::Hex(0x2a1606)},
                                       std::tuple{"Title", Vec2{0, 0}, Color::Hex(0xffe9a8)}}) {
        GameObject* holder = ui::Node(logo, std::string(name) + "Holder", {offset.x, 0.06f + offset.y}, {0.01f, 0.01f});
        holder->SetLocalScale({0.01f, 0.01f, 1});
        Label* title = style::KeyText(holder, name, {0, 0}, {560, 130}, "LABEL_Vorlins", 92, color);
        title->SetBold(true);
    }
    return logo;
}

}  // namespace

MainMenuScreen* BuildMainMenu(GameObject* canvas) {
    GameObject* o = ui::Node(canvas, "MainMenu", {0, 0}, {1280, 720});
    auto* menu = o->AddComponent<MainMenuScreen>();
    // Wide enough for a 21:9 display and tall enough for a 4:3 one.
    ui::Picture(o, "Background", {0, 0}, {1712, 963}, "UI/Menu/Background");

    auto* logo = o->AddComponent<MainMenuLogo>();
    logo->place720 = ui::Node(o, "LogoPlace720", {0, 196}, {1, 1});
    logo->place800 = ui::Node(o, "LogoPlace800", {0, 240}, {1, 1});
    logo->place960 = ui::Node(o, "LogoPlace960", {0, 318}, {1, 1});
    logo->logo = BuildLogo(logo->place720.get());
    menu->logo = logo;

    GameObject* block1 = ui::Node(o, "Buttons1", {0, -40}, {kBigButton.x, kBigButton.y});
    style::KeyButton(block1, "ButtonNewGame", {0, 0}, kBigButton, "UI/Buttons/Wood", "BUTTON_NEW_GAME", 36,
                     [menu] { menu->StartNewGame(); });
    menu->buttonsBlock1Button = block1;
    GameObject* block2 = ui::Node(o, "Buttons2", {0, -40}, {kBigButton.x, 2 * kBigButton.y});
    style::KeyButton(block2, "ButtonContinue", {0, 62}, kBigButton, "UI/Buttons/Wood", "BUTTON_CONTINUE", 36,
                     [menu] { menu->ContinueGame(); });
    style::KeyButton(block2, "ButtonNewGame", {0, -62}, {kBigButton.x - 40, kBigButton.y - 14}, "UI/Buttons/WoodSmall",
                     "BUTTON_NEW_GAME", 30, [menu] { menu->StartNewGame(); });
    menu->buttonsBlock2Buttons = block2;
    block2->SetActive(false);

    // Switches on the left, links on the right.
    Button* sound = style::IconButton(o, "ButtonSound", {-568, kIconsY}, kIcon, "UI/Icons/SoundOn", nullptr);
    auto* soundSwitch = sound->gameObject()->AddComponent<ButtonSoundController>();
    soundSwitch->buttonImage = sound->image();
    soundSwitch->spriteOn = "UI/Icons/SoundOn";
    soundSwitch->spriteOff = "UI/Icons/SoundOff";
    sound->AddOnClick([soundSwitch] { soundSwitch->RevertSound(); });
    menu->buttonSoundController = soundSwitch;

    Button* lang = style::IconButton(o, "ButtonLanguage", {-458, kIconsY}, kIcon, "UI/Flags/Eng", nullptr);
    auto* langButton = lang->gameObject()->AddComponent<LangButton>();
    langButton->image = lang->image();
    langButton->iEng = "UI/Flags/Eng";
    langButton->iRus = "UI/Flags/Rus";
    menu->langButton = langButton;

    style::IconButton(o, "ButtonSettings", {-348, kIconsY}, kIcon, "UI/Icons/Settings", [menu] { menu->OpenSettings(); });
    style::IconButton(o, "ButtonReview", {348, kIconsY}, kIcon, "UI/Icons/Review", [menu] { menu->Review(); });
    style::IconButton(o, "ButtonAuthors", {458, kIconsY}, kIcon, "UI/Icons/Authors", [menu] { menu->ShowAuthorsInfo(); });
    style::IconButton(o, "ButtonPrivacy", {568, kIconsY}, kIcon, "UI/Icons/Privacy", [menu] { menu->OpenPrivacyPolicy(); });
    style::IconButton(o, "ButtonExit", {568, 290}, kIcon, "UI/Icons/Exit", [menu] { menu->Exit(); });
    menu->buttonOpenAchives =
        style::IconButton(o, "ButtonAchievements", {-568, 290}, kIcon, "UI/Icons/Achievements", [menu] { menu->OpenAchives(); })
            ->gameObject();
    menu->buttonOpenAchives->SetActive(false);

    menu->errorLabel = ui::Text(o, "ErrorLabel", {0, -338}, {1000, 36}, "", 18, style::kWarning);
    o->SetActive(false);
    return menu;
}
