/*
 * Appends each message to a log under the platform's data folder; std::endl flushes before the
 * stream check, so a failed write throws.
 */
#include "frame/services/AndroidDebugger.h"

#include <fstream>
#include <stdexcept>

#include "engine/engine.h"

std::string AndroidDebugger::GetDataPath() {
    return eng::Engine::Current().platform().DataFolder().string() + RELATIVE_PATH_DATA;
}

void AndroidDebugger::Log(const std::string& message) {
    std::ofstream out(GetDataPath(), std::ios::app);
    out << message << "\n" << std::endl;
    if (!out) throw std::runtime_error("cannot write " + GetDataPath());
}
