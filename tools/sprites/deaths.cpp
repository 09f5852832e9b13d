#include "sheet.h"
namespace art {
void addDeaths(Registry&) {}
}
