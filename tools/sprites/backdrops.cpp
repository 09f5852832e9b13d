#include "sheet.h"
namespace art {
void addBackdrops(Registry&) {}
}
