#pragma once
// Registers the explosions ("Effects/Boom", "Effects/BoomSummer", "Effects/BoomGrenade",
// "Effects/BoomChangeSector") and the value pop-up.
namespace eng {
class Templates;
}

void RegisterEffectTemplates(eng::Templates& templates);
