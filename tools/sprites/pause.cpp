#include "sheet.h"
namespace art {
void addPause(Registry&) {}
}
