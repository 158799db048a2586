# find_package(VEXO) gives the target VEXO::client, the C++ wrapper of the engine's automation object.
include(CMakeFindDependencyMacro)
find_dependency(Qt6 6.4 COMPONENTS Core DBus Network)
include("${CMAKE_CURRENT_LIST_DIR}/VEXOTargets.cmake")
