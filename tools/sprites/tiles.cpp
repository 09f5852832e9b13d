#include "sheet.h"
namespace art {
void addTiles(Registry&) {}
}
