# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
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

# Whoever builds the packages names themselves here; the placeholder stays the default.
set(CALVENTA_CONTACT "Calventa <calventa@localhost>" CACHE STRING "Maintainer of the Debian packages: Name <address>")

# The program reads the course of the directory it starts in: the launcher
# starts it in the installed sample course.
file(RELATIVE_PATH CALVENTA_COURSE_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${CALVENTA_DATA_DIR}/course)
configure_file(${PROJECT_SOURCE_DIR}/data/calventa-sample.in ${CMAKE_BINARY_DIR}/data/calventa-sample @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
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

# Man pages, made from the programs' own --help and --version, which answer
# without a display.
find_program(HELP2MAN help2man REQUIRED)
set(CALVENTA_MAN_DIR ${CMAKE_BINARY_DIR}/data/man)
set(CALVENTA_MAN_PAGES)
foreach(page calventa calventa-check calventa-sample)
  if(page STREQUAL "calventa")
    set(program $<TARGET_FILE:calventa>)
    set(summary "drill the exercises of the SCRIVANA Latin course")
    set(depends calventa)
  elseif(page STREQUAL "calventa-check")
    set(program $<TARGET_FILE:calventa-check>)
    set(summary "check a course directory of the Calventa Latin drill program")
    set(depends calventa-check)
  else()
    set(program ${CMAKE_BINARY_DIR}/data/calventa-sample)
    set(summary "start the Calventa Latin drill program in its sample course")
    set(depends ${PROJECT_SOURCE_DIR}/data/calventa-sample.in)
  endif()
  add_custom_command(
    OUTPUT ${CALVENTA_MAN_DIR}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CALVENTA_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            ${HELP2MAN} --no-info --no-discard-stderr --section=1 --name=${summary}
            --output=${CALVENTA_MAN_DIR}/${page}.1 ${program}
    COMMAND gzip -9nf ${CALVENTA_MAN_DIR}/${page}.1
    DEPENDS ${depends}
    COMMENT "Man page ${page}(1)"
    VERBATIM)
  list(APPEND CALVENTA_MAN_PAGES ${CALVENTA_MAN_DIR}/${page}.1.gz)
endforeach()
add_custom_target(calventa_man ALL DEPENDS ${CALVENTA_MAN_PAGES})
install(FILES ${CALVENTA_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The packages' copyright file and changelog, the same for both.
configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${CMAKE_BINARY_DIR}/data/changelog/changelog @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/data/changelog/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/data/changelog/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/data/changelog/changelog
  VERBATIM)
add_custom_target(calventa_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/data/changelog/changelog.gz)
foreach(component program web)
  set(package calventa)
  if(component STREQUAL "web")
    set(package calventa-web)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${CMAKE_BINARY_DIR}/data/changelog/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME calventa)
set(CPACK_PACKAGE_VENDOR "Calventa")
set(CPACK_PACKAGE_CONTACT "${CALVENTA_CONTACT}")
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
Calventa helps learners of Latin practise what each chapter of the
SCRIVANA course teaches. It shows the course's sentences with gaps, checks
each word as the learner types it (long vowels are typed with a prefix
key, and a plain vowel is forgiven for a long one), shows the answer after
the third wrong try and plays a cue for right and wrong. Beside the gap
exercises there are read-through exercises, declension and conjugation
tables filled in cell by cell, grammar pages and a margin note for every
exercise.
.
The program works the course directory it is started in, as copied from
the course's disc. A sample course of thirty-five chapters comes with it
(calventa-sample), and teachers and authors check their own course
directories with calventa-check.")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS calventa-web)
set(CPACK_DEBIAN_WEB_PACKAGE_NAME calventa-web)
set(CPACK_COMPONENT_WEB_DESCRIPTION "web window of the Calventa Latin drill program
The plugin that shows the course's web pages in the program's WWW window,
on the Qt web engine.")
set(CPACK_DEBIAN_WEB_PACKAGE_SECTION education)
set(CPACK_DEBIAN_WEB_PACKAGE_DEPENDS "calventa (= ${PROJECT_VERSION})")
include(CPack)
