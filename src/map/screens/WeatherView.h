#pragma once
// The HUD's weather widget: the weather's picture with its step bonus on a label ("+1", "+0",
// "-1"). A tap tells how long until the weather worsens and what the wizard wants to better it,
// and brings the map to him.
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "map/IWeatherView.h"
#include "map/kinds/WeatherTypes.h"

class WeatherView : public eng::Component, public IWeatherView {
public:
    eng::Handle<eng::Label> text;
    // The picture in front, and the one it replaces fading out behind it.
    eng::Handle<eng::Image> image;
    eng::Handle<eng::Image> imageBehind;
    eng::Color colorGood = eng::Color::Hex(0xfff3d6);
    eng::Color colorBad = eng::Color::Hex(0xffc2ae);
    std::string imageGood = "UI/Weather/Sun";
    std::string imageNorm = "UI/Weather/Clouds";
    std::string imageBad = "UI/Weather/Storm";
    std::string plus = "+";
    // Opacity per second of the picture change.
    float changeSpeed = 2;

    // Registers the widget with the weather.
    void Initialize();
    void UpdateView() override;
    void ChangeWeather() { UpdateView(); }
    void Switch(bool on) { gameObject()->SetActive(on); }
    void SetupText();
    void SetupImage(bool isChange);
    void OnClick();
    // Uncovers the wizard's sector when fogged and centres the map on it; nothing without him.
    static void CenterOnWizard();
    // The widget under the HUD, hidden until a screen with weather asks for it.
    static WeatherView* Build(eng::GameObject* hud);

    void Update(float dt) override;

private:
    const std::string& PictureOf(WeatherTypes type) const;
    bool changing_ = false;
};
