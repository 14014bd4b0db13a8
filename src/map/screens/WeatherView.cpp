/*
 * Shows the current weather and its step bonus in the HUD and answers a tap with a dialog and a
 * jump to the wizard. Build makes the widget and registers it with WeatherManager, whose calls to
 * UpdateView then set the text and start a cross-fade between pictures. Update carries the fade on
 * frame by frame, using the front picture's opacity as its only progress counter. Everything shown
 * is read from the managers at the time of the call.
 */
#include "map/screens/WeatherView.h"

#include "campaign/LevelManager.h"
#include "engine/ui_builder.h"
#include "frame/base/IHud.h"
#include "frame/ui/ScreenManager.h"
#include "frame/ui/UiStyle.h"
#include "items/FindsDictionary.h"
#include "items/FindsManager.h"
#include "localisation/LSM.h"
#include "map/IWalkPlace.h"
#include "map/MapManager.h"
#include "map/screens/MapScreen.h"
#include "map/Sector.h"
#include "map/SectorsStructure.h"
#include "map/WeatherManager.h"

namespace {

struct WeatherTexts {
    LocalStrings header, opening;
};

// The default takes in every type besides Sun and Clouds, just as PictureOf does, so the dialog
// and the picture agree.
WeatherTexts TextsOf(WeatherTypes type) {
    switch (type) {
        case WeatherTypes::Sun: return {LocalStrings::MESSAGE_WeatherCounter_hGOOD, LocalStrings::MESSAGE_WeatherCounter_d1GOOD};
        case WeatherTypes::Clouds: return {LocalStrings::MESSAGE_WeatherCounter_hNORM, LocalStrings::MESSAGE_WeatherCounter_d1NORM};
        default: return {LocalStrings::MESSAGE_WeatherCounter_hBAD, LocalStrings::MESSAGE_WeatherCounter_d1BAD};
    }
}

// An empty name when the manager, the dictionary or the row is absent; the dialog still opens,
// with nothing in that spot.
std::string FindName(FindKinds kind) {
    const FindsManager* finds = FindsManager::Instance;
    const sFind* row = finds && finds->dictionary ? finds->dictionary->GetSFind(kind) : nullptr;
    return row ? row->fName() : std::string{};
}

}  // namespace

void WeatherView::Initialize() { WeatherManager::view = eng::Handle<IWeatherView>(this, *this); }

void WeatherView::UpdateView() {
    // When weather is not available the last text and picture stay.
    if (!WeatherManager::IsAvWeather()) return;
    SetupText();
    SetupImage(true);
}

void WeatherView::SetupText() {
    if (!text || !WeatherManager::Instance) return;
    const int buff = WeatherManager::Instance->GetStepBuff();
    // Negative numbers bring their own sign, so plus is added only from zero up: -1 reads "-1",
    // while 0 reads "+0" in the good colour.
    if (buff < 0) {
        text->SetText(std::to_string(buff));
        text->SetColor(colorBad);
    } else {
        text->SetText(plus + std::to_string(buff));
        text->SetColor(colorGood);
    }
}

const std::string& WeatherView::PictureOf(WeatherTypes type) const {
    if (type == WeatherTypes::Sun) return imageGood;
    if (type == WeatherTypes::Clouds) return imageNorm;
    return imageBad;
}

// Any running fade is settled first, with the front picture fully opaque. If that picture is
// already the wanted one, nothing more happens; otherwise the old one moves behind at full opacity
// and the new one starts in front at zero. Without isChange or a back image the new picture simply
// appears.
void WeatherView::SetupImage(bool isChange) {
    if (!image || !WeatherManager::Instance) return;
    const std::string& next = PictureOf(WeatherManager::Instance->weather.weatherType);
    // The change starts over from the picture shown now.
    changing_ = false;
    image->SetAlpha(1);
    if (imageBehind) imageBehind->SetAlpha(0);
    if (image->picture() == next) return;
    if (isChange && imageBehind) {
        // Must read the front picture before it is overwritten at the end of the method.
        imageBehind->SetPicture(image->picture());
        imageBehind->SetAlpha(1);
        image->SetAlpha(0);
        changing_ = true;
    }
    image->SetPicture(next);
}

void WeatherView::Update(float dt) {
    if (!changing_ || !image) return;
    // With changeSpeed 2 and a dt of 0.1 the opacity rises by 0.2 a call, so the fade takes half a
    // second. Setting the front image's opacity elsewhere would shift its progress.
    const float a = image->color().a + changeSpeed * dt;
    image->SetAlpha(a < 1 ? a : 1);
    if (imageBehind) imageBehind->SetAlpha(a < 1 ? 1 - a : 0);
    if (a >= 1) changing_ = false;
}

void WeatherView::OnClick() {
    const LevelManager* levels = LevelManager::Instance;
    const WeatherManager* weather = WeatherManager::Instance;
    // On a level whose weather is always good there is nothing to tell, so the tap does nothing.
    if (!weather || !levels || !levels->curLevel || levels->curLevel->IsAllTimeGoodWeather()) return;
    const WeatherTexts t = TextsOf(weather->weather.weatherType);
    const std::string description = LSM::S(t.opening) + FindName(weather->wishes.wish) +
                                    LSM::S(LocalStrings::MESSAGE_WeatherCounter_d2) +
                                    std::to_string(weather->weather.daysUntillBadWeather) +
                                    LSM::S(LocalStrings::MESSAGE_WeatherCounter_d3);
    HudLink::OpenModalDialog(LSM::S(t.header), description, nullptr, true);
    CenterOnWizard();
}

void WeatherView::CenterOnWizard() {
    const MapManager* map = MapManager::Instance;
    if (!map || !map->sectorsStructure) return;
    for (Sector* s : map->sectorsStructure->GetAllSectors()) {
        IMapWalker* w = s->walkPlace->walker.get();
        if (!w || w->walkerType != WalkerTypes::EvilWizard) continue;
        // Fog is cleared and the sector redrawn before the map moves there, so the wizard is
        // uncovered when it arrives.
        if (s->walkPlace->IsFog()) {
            s->walkPlace->ClearFog();
            s->UpdateView();
        }
        auto* sm = ScreenManager::Instance;
        if (sm && sm->mapScreen)
            if (ISectorView* v = s->view.get()) sm->mapScreen->CenterMap(v->MapPosition(), nullptr);
        // Stops at the first wizard found, even if the map could not be centred.
        return;
    }
}

WeatherView* WeatherView::Build(eng::GameObject* hud) {
    eng::Button* button = style::IconButton(hud, "Weather", {210, 300}, {150, 96}, "UI/Weather/Label", {});
    eng::GameObject* o = button->gameObject();
    auto* view = o->AddComponent<WeatherView>();
    // The raw pointer is fine here because the button and the view sit on the same object.
    button->AddOnClick([view] { view->OnClick(); });
    view->imageBehind = eng::ui::Picture(o, "PictureBehind", {-34, 4}, {88, 88}, "");
    view->image = eng::ui::Picture(o, "Picture", {-34, 4}, {88, 88}, view->imageBad);
    view->imageBehind->SetAlpha(0);
    // Neither picture takes part in hit testing, which leaves taps to the button beneath them.
    view->imageBehind->raycastTarget = false;
    view->image->raycastTarget = false;
    view->text = eng::ui::Text(o, "Text", {38, 0}, {64, 50}, "+0", 32, view->colorGood);
    view->text->SetBold(true);
    // Registered before being hidden, so the weather already knows the widget when a screen
    // switches it on.
    view->Initialize();
    o->SetActive(false);
    return view;
}
