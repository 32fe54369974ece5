// The same text without the euro sign compiles: the failing twin of this
// file fails for the character alone.
#include "dialogue/text/cp866.h"

using namespace dialogue::literals;

constexpr auto kPrice = "ЦEHA 5 P."_cp;

int main() { return static_cast<int>(kPrice.size()); }
