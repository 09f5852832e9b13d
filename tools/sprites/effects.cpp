#include "sheet.h"
namespace art {
void addEffects(Registry&) {}
}
