/*
 * Fills the table at construction; RunFillSteps is a friend because the Init steps are private.
 */
#include "localisation/LangRus.h"

LangRus::LangRus() { RunFillSteps(*this); }
