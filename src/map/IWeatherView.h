#pragma once
// What the weather asks of the HUD's weather widget.
class IWeatherView {
public:
    virtual ~IWeatherView() = default;
    // The label and the picture for the weather now, the picture changing with its animation.
    virtual void UpdateView() = 0;
};
