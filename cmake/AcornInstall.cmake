# `cmake --install build --prefix P` gives the game alone: the program in P/bin, its content in
# P/share/acorn-clinic (the baked art and the sources it reads at run time, not the SVG it was
# baked from), and what a Linux desktop needs to list it: the desktop entry, the icon in the
# hicolor theme and the AppStream data. Tests, the playtest and the bake tools stay behind.
if(NOT TARGET acorn-clinic)
  return()
endif()

set(desktop ${PROJECT_SOURCE_DIR}/App/Desktop)

install(TARGETS acorn-clinic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY ${PROJECT_SOURCE_DIR}/Game/Assets/ DESTINATION ${ACORN_INSTALL_CONTENT_DIR}
        PATTERN Art EXCLUDE)
install(DIRECTORY ${ACORN_ASSET_DIR}/Art DESTINATION ${ACORN_INSTALL_CONTENT_DIR})

install(FILES ${desktop}/${ACORN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/${ACORN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop}/${ACORN_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${ACORN_ICON_SIZES})
  install(FILES ${ACORN_ICON_DIR}/${size}/${ACORN_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
