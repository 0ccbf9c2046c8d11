// What must hold of the option set after a load from any file: players 2 to 4, speed 1 to
// 10, a time limit (PlayTime below 6) loaded together with "Always play again", and a sound
// file name of at most 32,766 characters. Empty when it all holds, else what does not.
#pragma once

#include <string>

std::string CheckLoadedOptionSet();
