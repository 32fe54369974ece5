#include "modes/application.h"
#include "modes/refl_traits.h"

int main(int argc, char** argv) { return modes::programMain<modes::ReflProgram>(argc, argv); }
