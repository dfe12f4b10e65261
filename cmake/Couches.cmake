# voltige_couche(<name> <layer below>...): the layer in the current folder, as the static library
# voltige_<name> linking the given layers, and the program lien_<name> that links the whole layer
# alone against them, so that a call into a higher layer fails the build.
function(voltige_couche nom)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(voltige_${nom} STATIC ${sources})
  target_link_libraries(voltige_${nom} PUBLIC ${ARGN})
  add_executable(lien_${nom} ${PROJECT_SOURCE_DIR}/cmake/Lien.cpp)
  target_link_libraries(lien_${nom} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,voltige_${nom}>")
endfunction()
