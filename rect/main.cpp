#include "modes/application.h"
#include "modes/rect_traits.h"

int main(int argc, char** argv) { return modes::programMain<modes::RectProgram>(argc, argv); }
