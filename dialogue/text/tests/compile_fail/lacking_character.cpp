// Must not compile: the euro sign is not in code page 866.
#include "dialogue/text/cp866.h"

using namespace dialogue::literals;

constexpr auto kPrice = "ЦEHA 5 €"_cp;

int main() { return static_cast<int>(kPrice.size()); }
