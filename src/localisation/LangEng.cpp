/*
 * Fills the whole English table during construction through the shared steps.
 */
#include "localisation/LangEng.h"

LangEng::LangEng() { RunFillSteps(*this); }
