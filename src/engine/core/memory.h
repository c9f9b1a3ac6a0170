#pragma once

namespace Engine {

// Hands the memory that has been freed back to the system. The C library keeps freed blocks for later, which for a
// page of pixels means that the process goes on holding all of it.
void ReturnFreedMemory();

} // namespace Engine
