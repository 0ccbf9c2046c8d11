#pragma once

class OptionReader;

// Fills the whole option set from the reader in the fixed key order, then applies the range
// rules: players outside 2..4 and a speed outside 1..10 become 4, and a stored time limit
// (PlayTime below 6) always loads together with "Always play again".
void LoadOptionSet(OptionReader& reader);
