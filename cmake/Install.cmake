# Installs the program, the course checker, the web-engine plugin, the desktop
# entry, the AppStream metainfo, the icon and the sample course; CPack makes
# Debian packages of the same tree: calventa, and calventa-web with the plugin,
# which alone brings in the web engine (some 240 MB).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

set(CALVENTA_APP_ID org.calventa.Calventa)
set(CALVENTA_DATA_DIR ${CMAKE_INSTALL_DATADIR}/calventa)

install(TARGETS calventa calventa-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS calventa_web LIBRARY DESTINATION ${CALVENTA_WEB_PLUGIN_INSTALL_DIR} COMPONENT web)

# The program reads the course of the directory it starts in and takes no
# options: the launcher starts it in the installed sample course.
file(RELATIVE_PATH CALVENTA_COURSE_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${CALVENTA_DATA_DIR}/course)
configure_file(${PROJECT_SOURCE_DIR}/data/calventa-sample.in ${CMAKE_BINARY_DIR}/data/calventa-sample @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/data/calventa-sample DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/data/${CALVENTA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${CALVENTA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Icons cut from the guard-dog mosaic.
set(CALVENTA_ICON_DIR ${CMAKE_BINARY_DIR}/data/icons)
set(CALVENTA_ICONS)
add_custom_command(
  OUTPUT ${CALVENTA_ICON_DIR}/mosaic.jpg ${CALVENTA_ICON_DIR}/mosaic-left.jpg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVENTA_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:mosaic> ${CALVENTA_ICON_DIR}/mosaic.jpg ${CALVENTA_ICON_DIR}/mosaic-left.jpg
  DEPENDS mosaic
  VERBATIM)
foreach(size 48 64 128 256)
  set(icon ${CALVENTA_ICON_DIR}/${size}/${CALVENTA_APP_ID}.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVENTA_ICON_DIR}/${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:icon> ${CALVENTA_ICON_DIR}/mosaic.jpg ${icon} ${size}
    DEPENDS icon ${CALVENTA_ICON_DIR}/mosaic.jpg
    COMMENT "Icon ${size}x${size} from the guard-dog mosaic"
    VERBATIM)
  list(APPEND CALVENTA_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(calventa_icons ALL DEPENDS ${CALVENTA_ICONS})

if(TARGET course)
  foreach(dir exdata exmarg expages exmedia)
    install(DIRECTORY ${CALVENTA_COURSE_DIR}/${dir} DESTINATION ${CALVENTA_DATA_DIR}/course)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calventa)
set(CPACK_PACKAGE_VENDOR "Calventa")
set(CPACK_PACKAGE_CONTACT "Calventa <calventa@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debug information stays in the build.
set(CPACK_STRIP_FILES ON)

# One package per component. The web window loads its engine only when it
# opens, so the program needs no web engine to run: without calventa-web its
# WWW item shows the "Calventa" box and everything else works.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program web)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME calventa)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "drill program for the exercises of the SCRIVANA Latin course
Works the gap exercises, table drills and reference pages of a Latin
course directory, with a sample course of thirty-five chapters and the
calventa-check tool for course authors.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS calventa-web)
set(CPACK_DEBIAN_WEB_PACKAGE_NAME calventa-web)
set(CPACK_COMPONENT_WEB_DESCRIPTION "web window of the Calventa Latin drill program
The plugin that shows the course's web pages in the program's WWW window,
on the Qt web engine.")
set(CPACK_DEBIAN_WEB_PACKAGE_SECTION education)
set(CPACK_DEBIAN_WEB_PACKAGE_DEPENDS "calventa (= ${PROJECT_VERSION})")
include(CPack)
