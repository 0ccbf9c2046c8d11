// Saving the Program options to "Vantrel.ini" as one change (Windows only).
#pragma once

#include <vector>

#include "settings/ProgramOptionsValues.h"

// Writes the rows into the INI file at iniPath: first into a copy of the file beside it, which
// then replaces the file, so that a failure part way leaves the file as it was. Keys of the file
// that are not written here are kept. False when nothing was saved: the file is read-only, or
// the folder or the file cannot be written, or the path is empty.
bool WriteOptionsFile(const char* iniPath, const std::vector<SavedOption>& rows);
