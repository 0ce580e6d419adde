# Installing the reader as a Linux program, and its Debian package.
#   cmake --install build --prefix /usr/local     the program under a prefix
#   make package                                    build/tarvil-rubai_<version>_<arch>.deb
# The installed program finds its shipped files in <prefix>/share/tarvil-rubai beside
# <prefix>/bin, and keeps the reader's own files under the XDG folders.
include(GNUInstallDirs)
set(RUBAI_APP_ID "org.example.tarvil.rubai")
set(RUBAI_SHARE_DIR "${CMAKE_INSTALL_DATADIR}/tarvil-rubai")
set(RUBAI_DESKTOP "${CMAKE_SOURCE_DIR}/assets/desktop")

install(TARGETS tarvil-rubai RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
file(GLOB RUBAI_SHIPPED_MODULES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/lang/*.lng")
install(FILES ${RUBAI_SHIPPED_MODULES} DESTINATION "${RUBAI_SHARE_DIR}/language")
install(FILES "${CMAKE_SOURCE_DIR}/assets/help/vorn.txt" DESTINATION "${RUBAI_SHARE_DIR}")
# The pictures for screens of twice the density, opened only on such a screen.
install(FILES "${RUBAI_BIN_DIR}/pictures@2x.rcc" DESTINATION "${RUBAI_SHARE_DIR}")

install(FILES "${RUBAI_DESKTOP}/${RUBAI_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${RUBAI_DESKTOP}/${RUBAI_APP_ID}.metainfo.xml.in"
               "${CMAKE_BINARY_DIR}/desktop/${RUBAI_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/desktop/${RUBAI_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/tarvil-rubai.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/tarvil-rubai.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/COPYING" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/tarvil-rubai")

# The Debian package. The libraries the program links are found by dpkg-shlibdeps; the
# ones it loads only when it speaks (espeak-ng and its sound library), the data it reads
# (the voices, the page faces, Qt's own translations) and xdg-open, through which Qt hands
# the help file, an exported document and the About links to the desktop, are named here, and
# so is Qt's Wayland plugin: without it a Wayland desktop gets the program through Xwayland.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvil-rubai)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The Tarvil team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A book of 2632 rubai in Russian")
set(CPACK_PACKAGE_DESCRIPTION
    "An open book of four-line poems, each in one translator's Russian version, to page through, search, bookmark, hear read aloud, print and export.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${RUBAI_WEB_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvil team <${RUBAI_MAIL_BCC}>")
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libespeak-ng1, libpcaudio0, espeak-ng-data, fonts-urw-base35, fonts-dejavu-core, qt6-translations-l10n, xdg-utils, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer | abiword")
include(CPack)
