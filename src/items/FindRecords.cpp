/*
 * Resolves the records' text keys through LSM::S; the records themselves hold keys and no text.
 */
#include "items/FindRecords.h"

#include "localisation/LSM.h"

std::string sFindType::Name() const { return LSM::S(name); }

std::string sFind::fName() const { return LSM::S(lName); }
std::string sFind::fDescription() const { return LSM::S(lDescription); }
std::string sFind::shortDescription() const { return LSM::S(lShortDescription); }
