# The program's texts in English: translations/voltige_en.ts, made into voltige_en.qm and embedded
# in the platform layer under :/i18n, where the language chosen at start loads it from. The French
# texts of the sources are the source texts. "cmake --build <dir> --target update_translations"
# gathers the texts of every layer into the .ts file again.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(voltige_couches_traduites app editor export timeline music demo3d files elements model resources platform)
set(voltige_sources_traduites "")
foreach(couche IN LISTS voltige_couches_traduites)
  file(GLOB_RECURSE sources_couche CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${couche}/*.cpp ${PROJECT_SOURCE_DIR}/${couche}/*.h)
  list(APPEND voltige_sources_traduites ${sources_couche})
endforeach()
# The menus' builders take their French text first, as QT_TR_NOOP does; Traduit is translate.
qt_add_translations(voltige_platform
  TS_FILES ${PROJECT_SOURCE_DIR}/translations/voltige_en.ts
  SOURCES ${voltige_sources_traduites}
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  LUPDATE_OPTIONS -source-language fr -locations none -no-obsolete
    -tr-function-alias translate+=Traduit,translate+=TraduitC,QT_TRANSLATE_NOOP+=A_TRADUIRE,QT_TR_NOOP+=Item,QT_TR_NOOP+=Raccourci,QT_TR_NOOP+=Popup)
