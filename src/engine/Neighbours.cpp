/*
 * Holds the one installed set of neighbour procedures and runs only those installed.
 */
#include "Neighbours.h"

namespace engine {

Neighbours& neighbours() {
    static Neighbours installed;
    return installed;
}

void callNeighbour(const std::function<void()>& procedure) {
    if (procedure)
        procedure();
}

} // namespace engine
