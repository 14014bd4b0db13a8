/*
 * Looks up a target's task text when it is asked for, from the stored string key.
 */
#include "campaign/ILevelTarget.h"

#include "localisation/LSM.h"

std::string ILevelTarget::GetDescription() const { return LSM::S(description); }
