#pragma once
// Gives memory the program has freed back to the system, so that a large
// table that was let go does not stay in the program's size.

namespace neka {

void returnFreedMemory();

}  // namespace neka
